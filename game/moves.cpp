#include "game/moves.h"

#include "game/grid.h"
#include "game/player.h"
#include "game/state.h"

namespace {

/// Runs through the strip at take-off, holds its last frame in the air, and runs back to land.
void leapframes(Strip strip) {
    const int last_frame = strip.frames - 1;
    if (whole(slide) <= last_frame) ++animframe;
    if (whole(slide) > tile_size - last_frame) --animframe;
}

void step(const Glide& how) {
    glide(how);
    showstanding(playercol, playerrow);
}

void walk(Strip strip, Direction way) {
    step({.strip = strip, .way = way, .firstslide = way.x, .slidestep = way.x, .nextframe = loopframes});
}

void jump(Direction way) {
    step({.strip = strip::jump, .way = way, .firstslide = 0, .slidestep = 1, .nextframe = leapframes});
}

}  // namespace

void walktotheright() { walk(strip::walk_right, Right); }
void walktotheleft() { walk(strip::walk_left, Left); }
void jumpup() { jump(Up); }
void jumpdown() { jump(Down); }
