#include "tools/levels/solver.h"

namespace levels {
namespace {

/// The cells at 0, 1, 2... steps from `from`, as far as one can walk and jump.
std::vector<Cells> rings_around(Cell from, const Maze& maze, Cells blocks) {
    std::vector<Cells> rings;
    for (Cells ring = only(from); ring != Cells{}; ring = maze.beside(ring, blocks)) {
        rings.push_back(ring);
        // Blocking the ring keeps the next one from turning back.
        for (std::size_t row = 0; row < most_rows; ++row) blocks[row] |= ring[row];
    }
    return rings;
}

/// The moves of a shortest walk to a cell that is within the player's reach.
std::string walk(const Maze& maze, const Position& position, Cell goal) {
    std::vector<Cells> rings = rings_around(goal, maze, position.blocks);
    Cell at = position.player;
    while (!at.in(rings.back())) rings.pop_back();

    std::string moves;
    for (rings.pop_back(); !rings.empty(); rings.pop_back()) {
        const std::array<std::pair<char, Cell>, 4> steps{{{'R', {at.row, at.bit << 1}},
                                                          {'L', {at.row, at.bit >> 1}},
                                                          {'U', {at.row - 1, at.bit}},
                                                          {'D', {at.row + 1, at.bit}}}};
        for (const auto& [letter, cell] : steps) {
            if (cell.row >= most_rows || !cell.in(rings.back())) continue;
            moves += letter;
            at = cell;
            break;
        }
    }
    return moves;
}

/// A breadth-first search over the positions just after a push, one layer for each number of pushes.
class Solver {
public:
    Solver(const Level& level, std::size_t position_limit) : maze_(level), positions_(position_limit) {
        positions_.insert(maze_.start());
        arrivals_.emplace_back();
    }

    std::optional<Solution> run() {
        std::size_t number = 0;
        for (int pushes = 0; number < positions_.size(); ++pushes) {
            next_layer_ = positions_.size();
            // The first escape need not be the shortest of its layer.
            for (; number < next_layer_; ++number) expand(number);
            if (escape_) return Solution{pushes, moves_to_exit(escape_->previous)};
        }
        return std::nullopt;
    }

private:
    /// The best way known to a position or to the exit.
    struct Arrival {
        std::size_t previous = 0;
        std::size_t moves = 0;
        Push push;
    };

    void expand(std::size_t number) {
        const Position position = positions_[number];
        std::size_t moves = arrivals_[number].moves;
        for (const Cells& ring : rings_around(position.player, maze_, position.blocks)) {
            if (maze_.exit().in(ring) && (!escape_ || moves < escape_->moves)) escape_ = {number, moves, {}};
            ++moves;
            if (escape_) continue;
            maze_.for_each_push(ring, position.blocks,
                                [&](Push push) { arrive(after(position, push), {number, moves, push}); });
        }
    }

    void arrive(const Position& position, const Arrival& arrival) {
        const auto [number, is_new] = positions_.insert(position);
        if (is_new) {
            arrivals_.push_back(arrival);
        } else if (number >= next_layer_ && arrival.moves < arrivals_[number].moves) {
            arrivals_[number] = arrival;
        }
    }

    std::string moves_to_exit(std::size_t last) const {
        std::string moves = walk(maze_, positions_[last], maze_.exit());
        for (std::size_t number = last; number != 0; number = arrivals_[number].previous) {
            const Arrival& arrival = arrivals_[number];
            const char push = arrival.push.towards == Side::left ? 'L' : 'R';
            moves.insert(0, walk(maze_, positions_[arrival.previous], arrival.push.from) + push);
        }
        return moves;
    }

    Maze maze_;
    PositionSet positions_;
    std::vector<Arrival> arrivals_;  ///< by the position's number
    std::size_t next_layer_ = 0;     ///< the number of the first position that takes one more push
    std::optional<Arrival> escape_;
};

}  // namespace

std::optional<Solution> solve(const Level& level, std::size_t position_limit) {
    return Solver(level, position_limit).run();
}

}  // namespace levels
