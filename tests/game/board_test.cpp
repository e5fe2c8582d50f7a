/*
 * Checks where the maze, its corridors, the gate and the texts appear for levels of many shapes.
 * The screen is a grid of 20 by 15 cells of 16 pixels, and `tiles` gives its rows from the first
 * to the last one asked for. The width given to `hall` counts open cells, without the border
 * columns.
 */
#include "tests/game/game.h"

namespace {

using testing::Contains;

TEST(Board, ShowsBarsMazeCorridorsGateAndARowOfEachColour) {
    const Game game = play(level_of(
        {
            "#$     $#",
            "+  $ x  #",
            "$$      $",
            "#   $   *",
            "#       #",
            "# $$    #",
        },
        "First Steps"));
    // Blocks take their colour from their row: yellow, red, green, blue, and then yellow again, so
    // the sixth row is red. A $ in a border column shows as wall, and the x as open floor.
    EXPECT_EQ(game.screen().tiles(0, 14), (Lines{
                                              "#........##........#",
                                              "####################",
                                              "####################",
                                              "####################",
                                              "######y.....y#######",
                                              ".....|@.r....#######",
                                              "######g......#######",
                                              "######...b..........",
                                              "######.......#######",
                                              "######.rr....#######",
                                              "####################",
                                              "####################",
                                              "####################",
                                              "####################",
                                              "#..................#",
                                          }));
    EXPECT_EQ(game.screen().all("'"), (Lines{"'Level:' at 16,0", "'1' at 112,0", "'Lives:' at 192,0",
                                             "'9' at 288,0", "'First Steps' at 72,224"}));
}

TEST(Board, TheTextsLieOverTheBars) {
    const Lines drawn = play(hall(2)).screen().all("");
    // The grid has 300 tiles, and the bars have 34 empty blocks, 16 above and 18 below; the texts
    // come after them.
    ASSERT_GT(drawn.size(), 300U + 34U);
    EXPECT_EQ(drawn[300 + 33], "blockempty at 288,224");
    EXPECT_EQ(drawn[300 + 34], "'Level:' at 16,0");
}

TEST(Board, EveryHeightHasItsPlace) {
    int rows = 0;
    // The top row is (15 - rows) / 2, rounded down: 7 for one row, 6 for two or three, 1 for
    // twelve.
    for (const int top : {7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1}) {
        ++rows;
        EXPECT_EQ(play(hall(2, rows)).screen().top(1), Lines{"still0 at 144," + std::to_string(16 * top)})
            << rows;
    }
}

TEST(Board, EveryWidthHasItsPlace) {
    // The left column is (20 - width) / 2, cut toward zero, so that 19 and 21 both give 0 and 23
    // gives -1. The gate stands one cell further left.
    const std::vector<std::pair<int, int>> lefts{{2, 9},  {7, 6},  {8, 6},   {17, 1}, {18, 1},
                                                 {19, 0}, {21, 0}, {22, -1}, {23, -1}};
    for (const auto& [width, left] : lefts) {
        EXPECT_EQ(play(hall(width)).screen().all("gate"),
                  Lines{"gate at " + std::to_string(16 * left - 16) + ",112"})
            << width;
    }
}

TEST(Board, ALongTitleStartsOffTheScreen) {
    const std::string name = times(20, "x") + "\xE9";
    // 21 bytes of 16 pixels are 336 wide, and (320 - 336) / 2 = -8. The last byte is not ASCII,
    // yet takes one cell like the others.
    EXPECT_THAT(play(hall(2, 1, name)).screen().all("'"), Contains("'" + name + "' at -8,224"));
}

TEST(Board, EveryDoorHasACorridorAndTheLastCounts) {
    const Game game = play(level_of({"+    *", "+    #", "# *", ""}), "URRR");
    // Only the lower of the two left doors has the gate and the player. Cells missing at the end
    // of a row are open floor, as the last row shows.
    EXPECT_EQ(game.responses[1].frames.back().tiles(5, 8), (Lines{
                                                               "....................",
                                                               ".......|@...########",
                                                               "########............",
                                                               "########....########",
                                                           }));
    // The keys lead him to the mouth of the upper right corridor. One plain step of 17 flips, with
    // no celebration, shows that this is not the exit that counts.
    EXPECT_EQ(game.last().timeline, "17 flips");
}

TEST(Board, ALevelWithoutDoorsKeepsThoseOfTheLevelBefore) {
    // The second level has neither + nor *. The door stays in the second of three rows, which is
    // row 7 of the screen, and the exit a row below, where D and R lead.
    const Game game = play(level_of({"#  #", "+  #", "#  *"}) + level_of({"#  #", "#  #", "#  #"}), "SDR");
    EXPECT_EQ(game.responses[2].frames.back().tiles(7, 7), Lines{"########|@.#########"});
    EXPECT_THAT(game.last().timeline, testing::EndsWith("wait 2000, flip"));
}

}  // namespace
