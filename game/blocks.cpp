/*
 * Draws the blocks of `maze` row by row, handing each row's colour and sideways shift to `drawrow`
 * through `blocksprite` and `rowshift`.
 */
#include "game/blocks.h"

#include "game/grid.h"
#include "game/row.h"
#include "game/slots.h"
#include "game/state.h"
#include "platform/sprites.h"

namespace {

void drawrow(int row) {
    const String& text = maze(row);
    const int left = whole(mazeleft * tile_size + rowshift);
    const int y = (whole(mazetop) + row) * tile_size;
    for (int column = 0; column < whole(mazewidth); ++column) {
        if (holds(text, column, mark::block)) draw_sprite(whole(blocksprite), left + column * tile_size, y);
    }
}

}  // namespace

void drawtheblocks() {
    blocksprite = image::yellow_block;
    for (int row = 0; row < whole(mazerows); ++row) {
        rowshift = pushing == 1 && row == whole(playerrow) ? slide : 0;
        drawrow(row);
        // Relies on the four block slots being consecutive, 2 to 5: row 3 is blue, and row 4 is
        // yellow again.
        blocksprite = blocksprite == image::blue_block ? image::yellow_block : blocksprite + 1;
    }
}
