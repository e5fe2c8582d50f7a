#pragma once

#include "tools/levels/position_set.h"

namespace levels {

/// What a level is like to play. Positions that differ only by a walk count as one.
struct Survey {
    bool solvable = false;
    int positions = 0;
    int cells_reached = 0;  ///< that the player can ever stand on
    int traps = 0;          ///< slides of a row that can cost the way out; with none, nobody gets stuck

    // These describe one solution with the fewest pushes.
    int pushes = 0;
    int strokes = 0;    ///< runs of pushes on one row in one direction
    int reversals = 0;  ///< strokes that move a row back
    int lures = 0;      ///< slides along the way that open new ground and yet lead away from the exit
    int rows_pushed = 0;
    int columns_pushed_from = 0;
};

/// Visits every position that play can reach. Throws `Malformed`, and `TooLarge` past `position_limit`.
Survey survey(const Level& level, std::size_t position_limit = default_position_limit);

}  // namespace levels
