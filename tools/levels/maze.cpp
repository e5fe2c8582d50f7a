/*
 * Turns a drawing into bit masks, one `Row` for each row of the board, and applies the rules of
 * movement to them with shifts. The `Maze` constructor checks the drawing, so the other methods
 * can count on blocks and doors that lie within the board. `room` floods the cells open to the
 * player, and `after` gives the position that follows a push found by `for_each_push`.
 */
#include "tools/levels/maze.h"

#include <algorithm>

namespace levels {
namespace {

Row blocks_of(const Level& level, std::size_t row) {
    const std::string name = "row " + std::to_string(row + 1);
    const std::string& text = level.rows[row];
    if (std::ssize(text) != level.width + 2) throw Malformed(name + " is not as long as the wall above");

    Row blocks = 0;
    Row bit = 1;
    for (const char cell : text.substr(1, text.size() - 2)) {
        if (cell != mark::block && cell != mark::floor) {
            throw Malformed(name + " has a cell that is neither \"$\" nor a space");
        }
        if (cell == mark::block) blocks |= bit;
        bit <<= 1;
    }
    return blocks;
}

template <typename HasDoor>
std::size_t door_row(const Level& level, HasDoor has_door, const std::string& door) {
    if (std::ranges::count_if(level.rows, has_door) != 1) throw Malformed("exactly one row must " + door);
    return static_cast<std::size_t>(std::ranges::find_if(level.rows, has_door) - level.rows.begin());
}

/// `cells`, widened to the whole of the gaps that they lie in.
Row fill_gaps(Row cells, Row empty) {
    for (Row before = 0; cells != before;) {
        before = cells;
        // From 00100 with 01110 empty, one round gives 01110 and the next changes nothing, which
        // ends the loop. A block stops the spread.
        cells |= (cells << 1 | cells >> 1) & empty;
    }
    return cells;
}

}  // namespace

Cells only(Cell cell) {
    Cells cells{};
    cells[cell.row] = cell.bit;
    return cells;
}

// Pushing right from 0001 with blocks at 0110 gives blocks at 1100 and the player at 0010, where a
// block stood. The edges are not tested here: `for_each_push` leaves out a push that would drive a
// block off the board.
Position after(Position position, Push push) {
    const auto slid = [&](Row cells) { return push.towards == Side::right ? cells << 1 : cells >> 1; };
    position.blocks[push.from.row] = slid(position.blocks[push.from.row]);
    position.player = {push.from.row, slid(push.from.bit)};
    return position;
}

Maze::Maze(const Level& level) : rows_(level.rows.size()) {
    // These tests come first, since the lines below index `start_` by row and shift by the width.
    if (level.width < 1) throw Malformed("the wall leaves no room for a cell");
    if (rows_ > most_rows) throw Malformed("more than " + std::to_string(most_rows) + " rows");
    if (level.width > most_columns) throw TooLarge("more than " + std::to_string(most_columns) + " columns");
    for (std::size_t row = 0; row < rows_; ++row) start_.blocks[row] = blocks_of(level, row);

    const auto has_entrance = [](const std::string& row) { return row.starts_with(mark::entrance); };
    const auto has_exit = [](const std::string& row) { return row.ends_with(mark::exit); };
    const Row last_column = first_column << (level.width - 1);
    // For a width of 5 this is 10000 | 01111 = 11111. It also works for 32 columns, where a shift
    // by the full width would be undefined.
    columns_ = last_column | (last_column - 1);
    start_.player = {door_row(level, has_entrance, "begin with the entrance, \"+\""), first_column};
    exit_ = {door_row(level, has_exit, "end with the exit, \"*\""), last_column};
    if (start_.player.in(start_.blocks)) throw Malformed("a block stands in the entrance");
}

Cells Maze::beside(const Cells& cells, const Cells& blocks) const {
    Cells result{};
    for (std::size_t row = 0; row < rows_; ++row) {
        Row near = cells[row] << 1 | cells[row] >> 1;
        if (row > 0) near |= cells[row - 1];
        if (row + 1 < rows_) near |= cells[row + 1];
        // A shift to the left can carry a bit past the last column of a narrow board; the mask
        // drops it.
        result[row] = near & columns_ & ~blocks[row];
    }
    return result;
}

Cells Maze::room(const Position& position) const {
    // The search spends its time here, so only rows beside one that has grown are looked at again.
    Cells room{};
    std::uint32_t grown_rows = 0;
    const auto enter = [&](std::size_t row, Row cells) {
        const Row empty = columns_ & ~position.blocks[row] & ~(row == exit_.row ? exit_.bit : 0);
        // Only cells new to the room count, so a row cannot be marked as grown forever and the
        // loop below ends.
        const Row entered = cells & empty & ~room[row];
        if (entered == 0) return;
        room[row] |= fill_gaps(entered, empty);
        grown_rows |= std::uint32_t{1} << row;
    };
    enter(position.player.row, position.player.bit);
    while (grown_rows != 0) {
        const auto row = static_cast<std::size_t>(std::countr_zero(grown_rows));
        // Clears the lowest set bit, the row just taken. `enter` may set it again if a neighbour
        // leads into another gap of that row.
        grown_rows &= grown_rows - 1;
        if (row > 0) enter(row - 1, room[row]);
        if (row + 1 < rows_) enter(row + 1, room[row]);
    }
    return room;
}

}  // namespace levels
