/*
 * Holds the state that the game's functions share instead of passing it on, and the three steps
 * that prepare it: first values at startup, array sizes, and a reset for each new game.
 */
#include "game/state.h"

// createglobals: these are made before the program starts, empty and in this order, and freed when it exits.
String message;
StringArray<2> levelrows;
// For each level two numbers, at `size_in_columns` and `size_in_rows`.
NumberArray<2> levelsize;
StringArray<1> leveltitles;
StringArray<1> maze;
String fileline;
String wallline;

namespace {

constexpr Number first_lives = 9;

}  // namespace

void initglobals() {
    pushing = 0;
    volume = normal_volume;
    mazerows = 0;
    mazewidth = 0;
}

void dimensionarrays() {
    dim_string_array(levelrows, most_levels, most_rows);
    dim_number_array(levelsize, most_levels, 2);
    dim_string_array(leveltitles, most_levels);
    dim_string_array(maze, most_rows);
}

void resetgame() {
    lives = first_lives;
    level = 0;
    mazerows = 0;
    mazewidth = 0;
    entrancerow = 0;
    exitrow = 0;
    gateclosed = 0;
    playerx = 0;
    playery = 0;
    playercol = 0;
    playerrow = 0;
    // The arrays keep their contents, but no level counts until `loadKolbrats` has run again.
    numlevels = 0;
    string_assign(message, "");
    rowshift = 0;
    messagex = 0;
    pushing = 0;
    messagewait = 0;
    slide = 0;
    string_assign(fileline, "");
    volume = normal_volume;
}
