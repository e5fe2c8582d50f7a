/*
 * Each scene is a picture of a maze that is played with a few keys and compared with a second
 * picture. The '@' is taken out to make the level, the player is put in its place once the game
 * has started, and the final maze is read from the game's global state after the run. The first
 * row sets the maze's width.
 */
#include "game/state.h"
#include "tests/game/game.h"

namespace {

/// '@' is the player, in an empty cell. No row is the exit row unless it says so, so he stays in the maze.
struct Scene {
    const char* name;
    Lines before;
    const char* keys;
    Lines after{};  ///< left out if nothing moves
};

// A push right drops the empty last cell and puts a space in front; a push left does the reverse.
// The row then ends with its old last character, so in a maze three cells wide "#@$ abc" becomes
// "# @$c".
const std::vector<Scene> scenes{
    {.name = "walks both ways", .before = {"+ @   #"}, .keys = "RRL", .after = {"+  @  #"}},
    {.name = "jumps both ways",
     .before = {"+   #", "# @ #", "#   #"},
     .keys = "UDD",
     .after = {"+   #", "#   #", "# @ #"}},
    {.name = "the left and top edges hold", .before = {" @  #", "+   #"}, .keys = "LU"},
    {.name = "the right and bottom edges hold", .before = {"+  #", "# @ "}, .keys = "RD"},
    {.name = "blocks stop jumps", .before = {"+ $ #", "# @ #", "# $ #"}, .keys = "UD"},
    {.name = "the block behind follows", .before = {"+$ @$$ #"}, .keys = "R", .after = {"+ $ @$$#"}},
    {.name = "a push left keeps the exit", .before = {"# $$@$ *"}, .keys = "L", .after = {"#$$@$  *"}},
    {.name = "only his own row moves",
     .before = {"+ $  #", "#@$  #", "# $  #"},
     .keys = "RR",
     .after = {"+ $  #", "#  @$#", "# $  #"}},
    {.name = "a full end stops the row, whatever its gaps", .before = {"+$ $@$ $#"}, .keys = "LR"},
    {.name = "other characters stop him", .before = {"+ x@# #", "#  \xE9  #"}, .keys = "LRD"},
    {.name = "another character fills an end", .before = {"+@$ x#"}, .keys = "R"},
    {.name = "other characters move with the row", .before = {"+x@$# #"}, .keys = "R", .after = {"+ x@$##"}},
    {.name = "a short row has no cells past its end", .before = {"+    #", "# @", ""}, .keys = "RD"},
    {.name = "a long row is cut by a push right",
     .before = {"+   #", "#@$ abc"},
     .keys = "R",
     .after = {"+   #", "# @$c"}},
    {.name = "a long row is cut by a push left",
     .before = {"+   #", "# $@abc"},
     .keys = "L",
     .after = {"+   #", "#$@ c"}},
    {.name = "a short row repeats its last character",
     .before = {"+     #", "# $@#"},
     .keys = "L",
     .after = {"+     #", "#$@# #"}},
};

Lines maze_with_player() {
    Lines rows;
    for (int row = 0; row < whole(mazerows); ++row) rows.push_back(maze(row));
    // Column 0 comes after the row's first character, hence the 1.
    char& cell = rows.at(static_cast<std::size_t>(playerrow)).at(static_cast<std::size_t>(playercol) + 1);
    // No scene contains '!', so a player inside something fails the comparison.
    cell = cell == ' ' ? '@' : '!';
    return rows;
}

Lines played(const Scene& scene) {
    Lines rows = scene.before;
    // A scene needs an '@', or `row` would point past the end.
    const auto row = std::ranges::find_if(rows, [](const auto& text) { return text.find('@') != text.npos; });
    const std::size_t at = row->find('@');
    (*row)[at] = ' ';
    // This must come after Enter, since starting a game sets the player's place.
    const Press place{.beforehand = [&] {
        playerrow = static_cast<Number>(row - rows.begin());
        playercol = static_cast<Number>(at - 1);
    }};
    run_game(level_of(rows), taps("E") + Script{place} + taps(scene.keys));
    return maze_with_player();
}

TEST(Rules, Scenes) {
    for (const Scene& scene : scenes) {
        EXPECT_EQ(played(scene), scene.after.empty() ? scene.before : scene.after) << scene.name;
    }
}

TEST(Rules, TheFloorOfTheTallestMazeHolds) {
    // Eleven jumps reach the bottom row, and the twelfth must do nothing.
    const Game game = play(hall(3, 12), times(12, "D"));
    EXPECT_EQ(game.last().timeline, "");
    EXPECT_EQ(game.screen().tiles(12, 12), Lines{"########@..#########"});
    EXPECT_EQ(game.outcome.exit_code, 0);
}

}  // namespace
