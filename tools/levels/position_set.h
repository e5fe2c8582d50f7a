#pragma once

#include <utility>

#include "tools/levels/maze.h"

namespace levels {

/// Keeps a search to about 100 MB.
inline constexpr std::size_t default_position_limit = 1'000'000;

/// The positions that a search has met, numbered from 0 in the order of meeting.
class PositionSet {
public:
    explicit PositionSet(std::size_t limit) : limit_(limit) {}

    /// The position's number, and whether it is new. Throws `TooLarge` rather than pass the limit.
    std::pair<std::size_t, bool> insert(const Position& position);

    /// A copy, since the next `insert` may move the original.
    Position operator[](std::size_t number) const { return positions_[number]; }

    std::size_t size() const { return positions_.size(); }

private:
    std::uint32_t& slot_of(const Position& position);
    void grow();

    std::size_t limit_;
    std::vector<Position> positions_;
    std::vector<std::uint32_t> slots_;  ///< a hash table of numbers, at most half full
};

}  // namespace levels
