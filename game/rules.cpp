/*
 * Answers whether a move is allowed, from `maze` and the player's cell, without changing either.
 */
#include "game/rules.h"

#include "game/row.h"
#include "game/state.h"

namespace {

bool atedge(Direction way) {
    if (way.x < 0) return playercol <= 0;
    if (way.x > 0) return playercol >= mazewidth - 1;
    if (way.y < 0) return playerrow <= 0;
    return playerrow >= mazerows - 1;
}

bool nextcellholds(Direction way, const char* what) {
    // The edge test comes first, so that `maze` is not asked for a row outside the level.
    return !atedge(way) && holds(maze(playerrow + way.y), whole(playercol + way.x), what);
}

}  // namespace

bool canstep(Direction way) { return nextcellholds(way, mark::empty); }

bool canpush(Direction way) {
    // With 18 columns, a push to the right needs column 17 empty.
    const int far_end = way.x > 0 ? whole(mazewidth) - 1 : 0;
    return nextcellholds(way, mark::block) && holds(maze(playerrow), far_end, mark::empty);
}

bool onexitcell() { return playercol == mazewidth - 1 && playerrow == exitrow; }
