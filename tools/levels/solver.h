#pragma once

#include <optional>

#include "tools/levels/position_set.h"

namespace levels {

struct Solution {
    int pushes = 0;
    std::string moves;  ///< one of L, R, U and D for each walk, jump or push
};

/// The way out with the fewest pushes and, among those, the fewest moves; nothing if there is no way out.
/// Throws `Malformed`, and `TooLarge` if the answer is not known after `position_limit` positions.
std::optional<Solution> solve(const Level& level, std::size_t position_limit = default_position_limit);

}  // namespace levels
