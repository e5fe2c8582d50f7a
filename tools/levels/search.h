#pragma once

#include <optional>

#include "tools/levels/survey.h"

namespace levels {

/// In a sketch, a cell that the search may fill or leave empty.
inline constexpr char undecided = '?';

enum class Symmetry : std::uint8_t {
    none,
    mirror,  ///< left and right
    flip,    ///< top and bottom
    turn,    ///< half a turn, doors included
};

struct Wish {
    Level sketch;  ///< its blocks and spaces are kept, and so are its doors if it has them
    Symmetry symmetry = Symmetry::none;
    int pushes = 20;
    int traps = 0;       ///< at most
    int looseness = 40;  ///< positions allowed for each push; more suits rows with much room, but is slower
    int steps = 50'000;
    std::uint32_t seed = 1;
};

/// A sketch without doors in which every cell is undecided.
Level blank_sketch(int width, std::size_t rows);

/// The solvable level nearest to the wish that simulated annealing finds, if any, without its idle blocks.
/// The same wish gives the same level on every machine. Throws `Malformed` for a sketch that can be no level.
std::optional<Level> search(const Wish& wish);

}  // namespace levels
