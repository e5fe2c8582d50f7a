/*
 * Places and draws the player. Each frame redraws the whole board, which wipes out his last
 * position, and `glide` repeats that pixel by pixel before it changes his cell.
 */
#include "game/player.h"

#include <cmath>

#include "game/board.h"
#include "game/grid.h"
#include "game/state.h"
#include "platform/screen.h"
#include "platform/sprites.h"

void startfromcell() {
    playerx = (mazeleft + playercol) * tile_size;
    playery = (mazetop + playerrow) * tile_size;
}

void drawplayer(Strip strip, Number frame, Number x) {
    drawmain();
    draw_anim_frame(strip.slot, whole(frame), whole(x), whole(playery));
}

void showstanding(Number column, Number row) {
    drawmain();
    drawtile(image::standing, whole(mazeleft + column), whole(mazetop + row));
    flip_screen();
}

void cycleframes(Strip strip, Number step) {
    animframe += step;
    if (whole(animframe) == strip.frames) animframe = 0;
}

void glide(const Glide& how) {
    startfromcell();
    animframe = 0;
    slide = how.firstslide;
    // A walk starts at 1 and shows 16 frames, 0 to 15 pixels along; a jump starts at 0 and shows a
    // 17th, on the next cell. Going left, `slide` is negative, hence `abs`.
    do {
        drawplayer(how.strip, animframe, playerx);
        flip_screen();
        slide += how.slidestep;
        playerx += how.way.x;
        playery += how.way.y;
        how.nextframe(how.strip);
    } while (std::abs(slide) <= tile_size);
    playercol += how.way.x;
    playerrow += how.way.y;
}
