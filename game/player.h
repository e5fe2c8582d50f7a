#pragma once

#include "game/direction.h"
#include "game/slots.h"
#include "platform/number.h"

// What the player's animations have in common.

/// Puts `playerx` and `playery` on his cell.
void startfromcell();

/// Draws the board, and over it a frame of a strip at `x` and `playery`. It does not flip.
void drawplayer(Strip strip, Number frame, Number x);

/// Shows the board with him standing in this cell.
void showstanding(Number column, Number row);

/// Moves `animframe` on by `step`, and round to 0 at the strip's end.
void cycleframes(Strip strip, Number step);

/// How he gets from one cell to the next.
struct Glide {
    Strip strip;
    Direction way;
    Number firstslide;
    Number slidestep;  ///< he glides until `slide` is more than a tile from 0
    void (*nextframe)(Strip strip);
};

/// The `nextframe` of a strip that goes round and round.
inline void loopframes(Strip strip) { cycleframes(strip, 1); }

/// Shows him moving a pixel a frame, then puts him in the next cell. The caller shows him standing there.
void glide(const Glide& how);
