#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "tools/levels/level.h"

namespace levels {

/// The drawing is not a regular level: ragged rows, strange characters, or not one door of each kind.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The level is beyond these tools. It may well have a solution.
struct TooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Some cells of a row, one bit each. Bit 0 is the leftmost cell, so a push to the right is a `<<`.
using Row = std::uint32_t;
inline constexpr int most_columns = std::numeric_limits<Row>::digits;

/// Some cells of the board.
using Cells = std::array<Row, most_rows>;

struct Cell {
    std::size_t row = 0;
    Row bit = 0;

    bool in(const Cells& cells) const { return (cells[row] & bit) != 0; }
    bool operator==(const Cell&) const = default;
};

struct Position {
    Cells blocks{};
    Cell player;

    bool operator==(const Position&) const = default;
};

enum class Side : std::uint8_t { left, right };

struct Push {
    Cell from;
    Side towards = Side::left;
};

/// The set that holds one cell.
Cells only(Cell cell);

/// The leftmost cell of a row, or 0 if it has none.
inline Row leftmost(Row cells) { return cells & (~cells + 1); }

/// The whole row slides by one cell, and the player with it.
Position after(Position position, Push push);

/// The rules of play on one level's board.
class Maze {
public:
    /// Throws `Malformed`, or `TooLarge` for more than `most_columns`.
    explicit Maze(const Level& level);

    const Position& start() const { return start_; }
    Cell exit() const { return exit_; }

    /// The empty cells that are one walk or jump away from any of `cells`.
    Cells beside(const Cells& cells, const Cells& blocks) const;

    /// Where the player can go and play on without a push. That leaves out the exit, which ends the level.
    Cells room(const Position& position) const;

    /// Calls `visit` with every push that a player standing on one of `cells` can make.
    template <typename Visit>
    void for_each_push(const Cells& cells, const Cells& blocks, Visit visit) const {
        for (std::size_t row = 0; row < rows_; ++row) {
            const auto push_from = [&](Row spots, Side towards) {
                for (; spots != 0; spots ^= leftmost(spots)) visit(Push{{row, leftmost(spots)}, towards});
            };
            if ((blocks[row] & first_column) == 0) push_from(cells[row] & (blocks[row] << 1), Side::left);
            if ((blocks[row] & exit_.bit) == 0) push_from(cells[row] & (blocks[row] >> 1), Side::right);
        }
    }

private:
    static constexpr Row first_column = 1;

    std::size_t rows_;
    Row columns_ = 0;
    Position start_;
    Cell exit_;  ///< always in the last column
};

}  // namespace levels
