#include <fstream>

#include "tests/game/game.h"
#include "tests/support/media.h"
#include "tools/levels/solver.h"

namespace {

// The solver shares no code with the game, so each is a check on the other.
TEST(Playthrough, TheSolversMovesLeadThroughEveryShippedLevelToFreedom) {
    std::ifstream file(media_folder / level_file);
    std::string moves;
    int pushes = 0;
    Lines expected;
    for (const levels::Level& level : levels::read_levels(file)) {
        const levels::Solution solution = levels::solve(level).value();
        moves += solution.moves;
        pushes += solution.pushes;
        const std::size_t number = expected.size() + 1;
        expected.push_back("Level: " + std::to_string(number) + " Lives: 9 " + level.title +
                           (number < 39 ? " Hurray!" : " You are free!!!"));
    }
    ASSERT_EQ(expected.size(), 39U);

    // A whole game has too many frames to keep, so only the texts of each celebration are noted.
    Lines celebrations;
    const auto note_celebration = [&] {
        const std::string texts = take_frame().texts();
        if (texts.ends_with('!') && (celebrations.empty() || texts != celebrations.back()))
            celebrations.push_back(texts);
    };
    const auto count_push = [&](const std::string& what) { pushes -= what.starts_with("scrape") ? 1 : 0; };

    const ScratchFolder scratch;
    write_file("Media/" + level_file, read_file(media_folder / level_file));
    lot = 0;
    EXPECT_EQ(run_mainprogram(taps("E" + moves), {.flipped = note_celebration, .did = count_push}), 0);
    EXPECT_EQ(celebrations, expected);
    EXPECT_EQ(pushes, 0) << "the game and the solver count the pushes differently";
}

}  // namespace
