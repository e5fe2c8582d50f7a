/*
 * Paints the whole board afresh from the shared state, back to front: background, bars, maze
 * floor, corridors, gate and blocks. Later layers cover earlier ones. The layout is worked out
 * again at each drawing, and stays in the globals for the code that places the player.
 */
#include "game/board.h"

#include <cmath>

#include "game/blocks.h"
#include "game/grid.h"
#include "game/row.h"
#include "game/slots.h"
#include "game/state.h"
#include "platform/fonts.h"

namespace {

constexpr int status_row = 0;
constexpr int title_row = screen_rows - 1;
constexpr int middle_row = screen_rows / 2;

/// Tiles `first` to `last`, both included: none if `last` is the lower.
struct Tiles {
    int first;
    int last;
};

void drawtiles(int slot, Tiles columns, Tiles rows) {
    for (int column = columns.first; column <= columns.last; ++column) {
        for (int row = rows.first; row <= rows.last; ++row) drawtile(slot, column, row);
    }
}

void drawfloor(Tiles columns, int row) { drawtiles(image::floor, columns, {row, row}); }

void drawstatus(const String& text, Number column) {
    draw_text(text, column * tile_size, status_row * tile_size, 0);
}

// The columns left out, 0, 9, 10 and 19, keep the background. The level label fills columns 1 to
// 6, so its number starts at 7 and has two tiles of floor.
void drawbars() {
    drawfloor({1, 8}, status_row);
    drawfloor({11, 18}, status_row);
    drawfloor({1, 18}, title_row);

    set_font(font::main);
    drawstatus("Level:", 1);
    drawstatus(number_to_text(level + 1), 7);
    drawstatus("Lives:", 12);
    drawstatus(number_to_text(lives), 18);
    titlex = centredx(leveltitles(level));
    draw_text(leveltitles(level), titlex, title_row * tile_size, 0);
}

// A maze that cannot lie exactly in the middle lies further left, or further up.
void layoutmaze() {
    mazerows = levelsize(level, size_in_rows);
    mazewidth = levelsize(level, size_in_columns);
    // A width of 17 gives 1.5, cut to 1; 11 rows give a top of 7 - 5 = 2.
    mazeleft = std::trunc((screen_columns - mazewidth) / 2);
    mazetop = middle_row - std::trunc(mazerows / 2);
}

// Every marked row gets its corridor, and the last of them counts.
void drawcorridors() {
    for (int row = 0; row < whole(mazerows); ++row) {
        if (string_equal_cstr(leftborder(maze(row)), mark::entrance)) {
            entrancerow = static_cast<Number>(row);
            // In a maze as wide as the screen `mazeleft` is 0, so the range runs from 0 to -1 and
            // draws nothing.
            drawfloor({0, whole(mazeleft) - 1}, whole(mazetop) + row);
        }
        if (string_equal_cstr(rightborder(maze(row)), mark::exit)) {
            exitrow = static_cast<Number>(row);
            drawfloor({whole(mazeleft + mazewidth), screen_columns - 1}, whole(mazetop) + row);
        }
    }
}

}  // namespace

void drawmain() {
    drawtiles(image::background, {0, screen_columns - 1}, {0, screen_rows - 1});
    drawbars();
    layoutmaze();
    drawtiles(image::floor, {whole(mazeleft), whole(mazeleft + mazewidth) - 1},
              {whole(mazetop), whole(mazetop + mazerows) - 1});
    drawcorridors();
    // Needs the `entrancerow` that `drawcorridors` has just found.
    if (gateclosed == 1) drawtile(image::gate, whole(mazeleft) - 1, whole(mazetop + entrancerow));
    drawtheblocks();
}
