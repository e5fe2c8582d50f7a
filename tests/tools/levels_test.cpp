/*
 * Tests the level tools from the reader up to the shipped levels. Small boards drawn as rows of
 * text go to the reader, the solver, the survey and the search, with results that can be checked
 * by hand. The command-line solver runs as a separate process in a scratch folder. The last group
 * reads the committed level file afresh for each test and holds its boards to limits on
 * difficulty, size and variety.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/media.h"
#include "tests/support/process.h"
#include "tests/support/times.h"
#include "tools/levels/search.h"
#include "tools/levels/solver.h"

namespace levels {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::SizeIs;
using testing::ThrowsMessage;
using Rows = std::vector<std::string>;

// The width leaves out the two edge columns: "+ *" has width 1. It is taken from the first row
// alone, so a ragged board can be drawn on purpose, but there must be at least one row.
Level drawn(const Rows& rows) {
    return {.title = "Test", .width = static_cast<int>(rows.front().size()) - 2, .rows = rows};
}

std::vector<Level> read_text(const std::string& text) {
    std::istringstream file(text);
    return read_levels(file);
}

TEST(LevelReader, ReadsAsTheGameDoes) {
    const auto found =
        read_text("# note\n;;Title: One\r\n;;Title: Lost\n####\r\n+ $*\r\n\n####\n;;title: No");
    ASSERT_THAT(found, SizeIs(1));
    EXPECT_EQ(found[0].title, "One");
    EXPECT_EQ(found[0].width, 2);
    EXPECT_EQ(found[0].rows, (Rows{"+ $*", ""}));
}

TEST(LevelReader, RefusesWhereTheGameWouldStop) {
    const std::vector<std::pair<std::string, int>> cases{
        {";;Title: No wall\n", 1},
        {";;Title: No closing wall\n###\n+ *\n", 3},
        {";;Title: Tall\n###\n" + times(13, "# #\n") + "###\n", 15},
        {times(40, ";;Title: Many\n###\n+ *\n###\n"), 157},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_THAT([&file = text] { read_text(file); },
                    testing::Throws<Refused>(testing::Field(&Refused::line, line)));
    }
}

TEST(Solver, FindsTheFewestPushesAndThenTheFewestMoves) {
    struct Case {
        const char* name;
        Rows rows;
        int pushes;
        std::string moves;
    };
    // Moves count from the column beside the entrance to the one beside the exit, so 32 columns
    // need 31 steps. In the fourth case one push to the left shifts both blocks of the row, which
    // frees the place before the exit. In the last, RDDRRU would be just as long but pushes once,
    // so the way without a push wins.
    const std::vector<Case> cases{
        {"the entrance is the exit", {"+ *"}, 0, ""},
        {"the widest board", {"+" + std::string(32, ' ') + "*"}, 0, std::string(31, 'R')},
        {"a push to the right", {"+ $  #", "#$$ $#", "#$$  *"}, 2, "RRDDR"},
        {"a push to the left clears the exit", {"+    #", "# $ $*"}, 1, "RRDLURRD"},
        {"a long walk beats a push", {"+ $  #", "#  $ *", "#$   #"}, 0, "DRDRRU"},
    };
    for (const Case& scene : cases) {
        SCOPED_TRACE(scene.name);
        const auto solution = solve(drawn(scene.rows));
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->pushes, scene.pushes);
        EXPECT_EQ(solution->moves, scene.moves);
    }
}

TEST(Solver, TellsUnsolvableFromMalformedAndTooLarge) {
    // The block in the last column cannot move, so the one behind it cannot either, and a block
    // below the start closes the other way.
    EXPECT_FALSE(solve(drawn({"+ $ $#", "#$$  *"}))) << "a full end stops the row";

    // In order: a row that is too short, an unknown character, no entrance, two exits, a block on
    // the starting place, and no column between the doors. The message must contain the given
    // words.
    const std::vector<std::pair<Rows, std::string>> malformed{
        {{"+  *", "# #"}, "row 2"}, {{"+ x*"}, "row 1"},        {{"#  *"}, "entrance"},
        {{"+  *", "#  *"}, "exit"}, {{"+$ *"}, "block stands"}, {{"+*"}, "no room"},
    };
    for (const auto& [rows, words] : malformed) {
        EXPECT_THAT([&board = rows] { solve(drawn(board)); }, ThrowsMessage<Malformed>(HasSubstr(words)));
    }

    // One column more than the widest board that is solved above.
    EXPECT_THROW(solve(drawn({"+" + std::string(33, ' ') + "*"})), TooLarge);
    // The second argument is a limit, set so low that even this small board exceeds it.
    EXPECT_THROW(solve(drawn({"+ $  #", "#$$  *"}), 2), TooLarge);
}

TEST(Solver, TellsAnAuthorOfEachLevelAndFailsIfOneHasNoWayOut) {
    const ScratchFolder scratch;
    const std::string good = ";;Title: Good\n#####\n+ $ #\n#$  *\n#####\n";
    write_file("good.klb", good);
    // The second level's only block already stands at the end of its row. The good level comes
    // first, to show that it is still reported and that one bad level is enough for exit code 1.
    write_file("bad.klb", good + ";;Title: Bad\n####\n+ $*\n####\n");
    EXPECT_EQ(Process({KLBSOLVE, "good.klb"}).finish().exit_code, 0);

    const Outcome outcome = Process({KLBSOLVE, "bad.klb"}).finish();
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.out,
              "1. Good (3 x 2): 1 push, 3 moves\n    RDR\n"
              "2. Bad (2 x 1): UNSOLVABLE: no way leads to the exit\n");
}

TEST(Survey, CountsAPushThatCannotBeTakenBackAsATrap) {
    // A lone block that is pushed onto the exit stays there, since nobody can get behind it.
    EXPECT_EQ(survey(drawn({"+ $  *", "#    #"})).traps, 1);
    // With the exit one row lower, the block at the end of its row is just as stuck but closes no
    // way.
    EXPECT_EQ(survey(drawn({"+ $  #", "#    *"})).traps, 0);
}

TEST(Search, KeepsToTheSketchAndRepeatsItself) {
    // A question mark leaves the place to the search; the other characters must come back as
    // drawn.
    const Wish wish{.sketch = drawn({"+ ?????#", "#??$$??#", "#????? *"}),
                    .symmetry = Symmetry::turn,
                    .pushes = 4,
                    .steps = 500};
    const Level level = search(wish).value();
    EXPECT_THAT(level.rows,
                testing::ElementsAre(testing::StartsWith("+ "), testing::MatchesRegex("#..[$]{2}..#"),
                                     testing::EndsWith(" *")));
    // A half turn maps the first row onto the last one read backwards. The edge characters are
    // skipped, because entrance and exit differ.
    EXPECT_TRUE(std::equal(level.rows[0].begin() + 1, level.rows[0].end() - 1, level.rows[2].rbegin() + 1));
    // The wish for 4 pushes is not insisted on here, only that the level can be solved and needs a
    // push.
    EXPECT_GT(solve(level).value().pushes, 0);
    // The same wish must give the same level again, so the search may not depend on outside
    // chance.
    EXPECT_EQ(search(wish).value().rows, level.rows);
}

class ShippedLevels : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(media_folder / "originalextended.klb");
        shipped = read_levels(file);
        // A failure here keeps the test body from running, so the fixed level numbers below cannot
        // reach past the vector.
        ASSERT_THAT(shipped, SizeIs(most_levels));
    }

    std::vector<Level> shipped;
};

TEST_F(ShippedLevels, GrowDeeperBandByBandWithoutLongWalks) {
    struct Band {
        std::size_t first, last;
        int least_pushes, most_pushes;
    };
    // Level numbers count from 1, and both ends of a range belong to it: levels 6 to 13 may need 5
    // to 12 pushes. Neighbouring bands up to level 38 overlap in their pushes, so the difficulty
    // need not jump at a border.
    for (const Band band :
         {Band{1, 5, 1, 5}, {6, 13, 5, 12}, {14, 26, 12, 30}, {27, 38, 25, 60}, {39, 39, 70, 300}}) {
        for (std::size_t number = band.first; number <= band.last; ++number) {
            const Level& level = shipped[number - 1];
            SCOPED_TRACE(level.title);
            const auto solution = solve(level);  // which also insists on regular rows and doors
            ASSERT_TRUE(solution);
            EXPECT_THAT(solution->pushes, AllOf(Ge(band.least_pushes), Le(band.most_pushes)));
            // The moves are a text with one letter a step, so its size is the length of the walk.
            EXPECT_THAT(solution->moves, SizeIs(Le(300)));
        }
    }
}

TEST_F(ShippedLevels, ForgiveBeginnersAndUseTheirRows) {
    constexpr std::size_t forgiving_levels = 3;
    constexpr int rows_of_a_large_board = 6;
    for (std::size_t index = 0; index < shipped.size(); ++index) {
        SCOPED_TRACE(shipped[index].title);
        const Survey found = survey(shipped[index]);
        const auto rows = static_cast<int>(shipped[index].rows.size());
        // Reads as "if it is one of the first three levels, it has no traps".
        EXPECT_TRUE(index >= forgiving_levels || found.traps == 0);
        // On a board of at least six rows, more than half must be pushed: 4 of 6, since 2 * 3 is
        // not above 6.
        EXPECT_TRUE(rows < rows_of_a_large_board || 2 * found.rows_pushed > rows);
    }
}

TEST_F(ShippedLevels, FitTheScreenAndDifferFromEachOther) {
    std::set<std::string> titles;
    std::set<std::pair<int, std::size_t>> sizes;
    std::set<std::size_t> entrance_rows;
    std::set<std::size_t> exit_rows;
    for (const Level& level : shipped) {
        SCOPED_TRACE(level.title);
        // One to 18 printable ASCII characters.
        EXPECT_THAT(level.title, testing::MatchesRegex("[ -~]{1,18}"));
        // insert() reports false for a title that was there before.
        EXPECT_TRUE(titles.insert(level.title).second);
        // With the two edge columns that makes 20 tiles of 16 pixels, the full 320 of the screen.
        EXPECT_LE(level.width, 18) << "the gate would be off the screen";
        sizes.emplace(level.width, level.rows.size());
        const Maze maze(level);
        entrance_rows.insert(maze.start().player.row);
        exit_rows.insert(maze.exit().row);
    }
    // The sets drop duplicates, so these sizes count different boards and door rows, not levels.
    EXPECT_THAT(sizes, SizeIs(Ge(20)));
    EXPECT_THAT(entrance_rows, SizeIs(Ge(6)));
    EXPECT_THAT(exit_rows, SizeIs(Ge(6)));
    EXPECT_GE(
        std::ranges::count_if(shipped, [](const Level& level) { return level.rows.size() == most_rows; }), 3);
}

}  // namespace
}  // namespace levels
