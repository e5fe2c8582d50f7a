/*
 * Unit steps with y growing downwards, added to the player's cell or to his pixel position.
 */
#pragma once

#include "platform/number.h"

/// One step across the maze.
struct Direction {
    Number x;
    Number y;
};

inline constexpr Direction Left{.x = -1, .y = 0};
inline constexpr Direction Right{.x = 1, .y = 0};
inline constexpr Direction Up{.x = 0, .y = -1};
inline constexpr Direction Down{.x = 0, .y = 1};
