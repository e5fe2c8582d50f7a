/*
 * These tests play a level file and then look at the level store, the outcome or the screen. The
 * store is global and keeps its values after the run, so it can be read once the program has
 * ended. Expected places and sizes follow from the text of each file.
 */
#include "game/state.h"
#include "tests/game/game.h"
#include "tests/support/scratch.h"

namespace {

/// The level store after a new game, a line for each level: "title 5x2 [row] [row]".
Lines stored(const std::string& file) {
    // The run comes first because it fills the store that is read below.
    EXPECT_EQ(play(file).outcome.exit_code, 0);
    Lines lines;
    for (int index = 0; index < whole(numlevels); ++index) {
        std::ostringstream line;
        line << leveltitles(index) << ' ' << levelsize(index, 0) << 'x' << levelsize(index, 1);
        for (int row = 0; row < whole(levelsize(index, 1)); ++row)
            line << " [" << levelrows(index, row) << ']';
        lines.push_back(line.str());
    }
    return lines;
}

TEST(LevelFile, IsReadAsItStands) {
    struct Case {
        const char* name;
        std::string file;
        Lines levels;
    };
    // The width is the wall's length less two, so "#######" gives 5 and "#" gives -1. Between the
    // walls even a blank line or a title is a row, which is how the third file gets four.
    const std::vector<Case> cases{
        {"notes and blank lines",
         "test levels\n;;Title: First Steps\n\n#######\n+ $   #\n#$  $ *\n#######\n\n# end\n",
         {"First Steps 5x2 [+ $   #] [#$  $ *]"}},
        {"CRLF, and no last line end",
         ";;Title: A \r\n####\r\n+  *\r\n####\r\n;;Title: \r\n###\r\n###\r",
         {"A  2x1 [+  *]", " 1x0"}},
        {"anything but the wall is a row",
         ";;Title: A\n#abc\n\n#abc \n#ab\n;;Title: B\n#abc",
         {"A 2x4 [] [#abc ] [#ab] [;;Title: B]"}},
        {"a copy of the wall ends the level", ";;Title: A\n####\n+  *\n####\n#  #\n####\n", {"A 2x1 [+  *]"}},
        {"the first of two titles counts", ";;Title: A\n;;Title: B\n#\n#\n", {"A -1x0"}},
        {"near-titles", ";;title: A\n;;Title:B\n ;;Title: C\n\xEF\xBB\xBF;;Title: D\n##\n##\n", {}},
        {"an empty file", "", {}},
    };
    for (const auto& [name, file, levels] : cases) EXPECT_EQ(stored(file), levels) << name;
    // The most that fits: 39 levels of 12 rows each.
    EXPECT_EQ(stored(times(39, hall(2, 12))).size(), 39U);
}

TEST(LevelFile, AFaultEndsTheProgramWithItsPlaceAndCause) {
    struct Case {
        std::string file;
        int exit_code;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases{
        {hall(2) + ";;Title: Cut\nnote\n", 3, "", "6: the file ends before the level's top wall"},
        {";;Title: Cut\n####\n+  *\n#### \n", 3, "",
         "4: the file ends before the level's bottom wall, an exact copy of its top wall"},
        {times(39, hall(2)) + ";;Title: Forty", 9, "bounds: [39]\naccess: [39]\n",
         "157: a file has at most 39 levels"},
        {hall(2) + hall(2, 13), 9, "bounds: [39][12]\naccess: [1][12]\n", "19: a level has at most 12 rows"},
    };
    for (const auto& [file, exit_code, out, err] : cases) {
        const Outcome outcome = play(file).outcome;
        EXPECT_EQ(outcome.exit_code, exit_code) << err;
        EXPECT_EQ(outcome.out, out);
        EXPECT_EQ(outcome.err, "originalextended.klb:" + err + "\n");
    }
}

TEST(LevelFile, AMissingOneGivesAnEmptyBoardThatCanBeLeft) {
    const Game game = run_game(std::nullopt, taps("ERLUDSE"));
    // Response 0 is the start-up and 1 the first Enter, so 2 to 6 are the moves and the skip, none
    // of which does anything. The last Enter then costs a life.
    for (std::size_t press = 2; press <= 6; ++press) EXPECT_EQ(game.responses[press].timeline, "") << press;
    EXPECT_EQ(game.screen().texts(), "Level: 1 Lives: 8 ");
    EXPECT_EQ(game.screen().tiles(7, 7), Lines{"#########|@#########"});
    EXPECT_EQ(game.outcome.exit_code, 0);
    EXPECT_THAT(game.outcome.err, testing::StartsWith(level_file));
}

TEST(LevelFile, TheStoreOutlivesTheFile) {
    // This press holds no button. It only empties the file while the title shows, after Tab has
    // left the first game and before Enter starts another.
    const Press empty_the_file{.beforehand = [] { write_file(level_file, ""); }};
    const Game game = run_game(hall(4, 1, "Old"), taps("ET") + Script{empty_the_file} + taps("E"));
    EXPECT_EQ(game.screen().texts(), "Level: 1 Lives: 9 Old");
}

}  // namespace
