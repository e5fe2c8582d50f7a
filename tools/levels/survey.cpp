/*
 * Explores all that can happen in a level and measures what makes it a puzzle. `Graph` lists the
 * positions and the pushes between them, taking positions as one when only the player's place
 * within the same room differs. `pushes_to_go` then works out how far each is from an open exit,
 * and the counts of traps and lures compare these distances across a push. The figures on strokes,
 * rows and columns come from following one shortest solution.
 */
#include "tools/levels/survey.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <tuple>

namespace levels {
namespace {

constexpr int never = std::numeric_limits<int>::max();

struct Edge {
    std::size_t to;
    Push push;
};

/// Every position of a level, the start first, and the pushes between them.
class Graph {
public:
    Graph(const Maze& maze, std::size_t position_limit) : maze_(maze), positions_(position_limit) {
        add(maze.start());
        // `add` makes `size()` grow during the loop, which ends once the pushes of every position
        // lead to known ones.
        for (std::size_t number = 0; number < size(); ++number) {
            const Position position = positions_[number];
            // `room` must return a copy here: `add` appends to `rooms_` while the pushes are still
            // being visited, which may move its elements.
            maze.for_each_push(room(number), position.blocks,
                               [&](Push push) { edges_.push_back({add(after(position, push)), push}); });
            first_edge_.push_back(edges_.size());
        }
    }

    std::size_t size() const { return positions_.size(); }
    Cells blocks(std::size_t number) const { return positions_[number].blocks; }
    Cells room(std::size_t number) const { return rooms_[number]; }

    std::span<const Edge> edges(std::size_t number) const {
        // The edges of a position lie side by side in `edges_`. The leading 0 in `first_edge_`
        // gives the first position a beginning, and each end is the next one's beginning.
        return std::span(edges_).subspan(first_edge_[number], first_edge_[number + 1] - first_edge_[number]);
    }

    bool exit_is_open(std::size_t number) const {
        // In a level one column wide, both doors can share a cell. The room leaves out the exit
        // and is then empty, so `beside` would find nothing.
        return maze_.start().player == maze_.exit() ||
               maze_.exit().in(maze_.beside(room(number), blocks(number)));
    }

private:
    std::size_t add(Position position) {
        // The room's first cell stands for all of them.
        const Cells cells = maze_.room(position);
        // A room is connected, so its rows follow one another without a gap and the climb ends in
        // the topmost one. Above row 0 the unsigned index wraps round to a huge value, which fails
        // the first test. Equal blocks and equal rooms thus give equal positions, which `insert`
        // recognizes.
        for (std::size_t row = position.player.row; row < most_rows && cells[row] != 0; --row) {
            position.player = {row, leftmost(cells[row])};
        }
        const auto [number, is_new] = positions_.insert(position);
        if (is_new) rooms_.push_back(cells);
        return number;
    }

    const Maze& maze_;
    PositionSet positions_;
    std::vector<Cells> rooms_;
    std::vector<Edge> edges_;
    std::vector<std::size_t> first_edge_{0};
};

/// For each position, the fewest pushes that open the exit, or `never`.
std::vector<int> pushes_to_go(const Graph& graph) {
    std::vector<int> to_go(graph.size(), never);
    for (std::size_t number = 0; number < graph.size(); ++number) {
        if (graph.exit_is_open(number)) to_go[number] = 0;
    }
    // Positions are numbered away from the start, so a few sweeps towards it settle them all.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t number = graph.size(); number-- > 0;) {
            for (const Edge& edge : graph.edges(number)) {
                // Goes on only if the edge makes the way shorter: with 3 to go beyond it, anything
                // above 4 becomes 4. An edge to a `never` always stops here, so the addition below
                // cannot overflow.
                if (to_go[edge.to] >= to_go[number] - 1) continue;
                to_go[number] = to_go[edge.to] + 1;
                changed = true;
            }
        }
    }
    return to_go;
}

/// A row, where its blocks stand and where they go: one decision to a player, whatever the other rows do.
using Slide = std::tuple<std::size_t, Row, Side>;

// The cell pushed from is left out, so the same slide made from another gap in the row counts
// once.
Slide slide_of(const Graph& graph, std::size_t number, Push push) {
    return {push.from.row, graph.blocks(number)[push.from.row], push.towards};
}

int count_traps(const Graph& graph, const std::vector<int>& to_go) {
    std::set<Slide> traps;
    for (std::size_t number = 0; number < graph.size(); ++number) {
        // A trap is a step from a position that can still be won to one that cannot. Pushes made
        // after all is lost are no further traps.
        if (to_go[number] == never) continue;
        for (const Edge& edge : graph.edges(number)) {
            if (to_go[edge.to] == never) traps.insert(slide_of(graph, number, edge.push));
        }
    }
    return static_cast<int>(traps.size());
}

int count_cells_reached(const Graph& graph) {
    Cells reached{};
    for (std::size_t number = 0; number < graph.size(); ++number) {
        std::ranges::transform(reached, graph.room(number), reached.begin(), std::bit_or{});
    }
    return std::accumulate(reached.begin(), reached.end(), 0,
                           [](int sum, Row row) { return sum + std::popcount(row); });
}

/// Whether a push lets the player into a part of another row that was shut before it and a push earlier.
bool opens_new_ground(const Graph& graph, std::size_t earlier, std::size_t number, const Edge& edge) {
    for (std::size_t row = 0; row < most_rows; ++row) {
        // Ground known one push earlier does not count as new, so shutting a part and opening it
        // again is no discovery.
        const Row known = graph.room(earlier)[row] | graph.room(number)[row];
        if (row != edge.push.from.row && (graph.room(edge.to)[row] & ~known) != 0) return true;
    }
    return false;
}

// Needs a solvable level: then each position on the way has an edge to one with a push less to go,
// and the loop ends at 0.
void follow_solution(const Graph& graph, const std::vector<int>& to_go, Survey& result) {
    std::array<std::optional<Side>, most_rows> last_side;
    std::optional<std::size_t> last_row;
    std::set<Slide> lures;
    Row columns = 0;
    for (std::size_t earlier = 0, number = 0; to_go[number] > 0;) {
        const auto edges = graph.edges(number);
        for (const Edge& edge : edges) {
            // A lure leads away from the exit, or into a dead end, and yet rewards the player with
            // new ground.
            if (to_go[edge.to] > to_go[number] && opens_new_ground(graph, earlier, number, edge)) {
                lures.insert(slide_of(graph, number, edge.push));
            }
        }
        // Among equally good pushes, stay with the row: idle changes of row would pass for strokes.
        const Edge& best = *std::ranges::min_element(edges, {}, [&](const Edge& edge) {
            // The distance decides first, and false sorts before true. At the first push
            // `last_row` is empty, so no row is preferred.
            return std::pair(to_go[edge.to], edge.push.from.row != last_row);
        });
        const auto [from, towards] = best.push;
        // Row 2 right, right, row 5 left, row 2 left makes 3 strokes, 2 rows pushed and 1
        // reversal. The three tests need the row's side from before this push, so `last_side` is
        // set only after them.
        if (from.row != last_row || towards != last_side[from.row]) ++result.strokes;
        if (!last_side[from.row]) ++result.rows_pushed;
        if (last_side[from.row].value_or(towards) != towards) ++result.reversals;
        last_side[from.row] = towards;
        last_row = from.row;
        columns |= from.bit;
        earlier = std::exchange(number, best.to);
    }
    result.pushes = to_go.front();
    result.lures = static_cast<int>(lures.size());
    result.columns_pushed_from = std::popcount(columns);
}

}  // namespace

Survey survey(const Level& level, std::size_t position_limit) {
    // `Graph` keeps a reference to the maze, which must therefore be declared first and outlive
    // it.
    const Maze maze(level);
    const Graph graph(maze, position_limit);
    const std::vector<int> to_go = pushes_to_go(graph);

    Survey result{.solvable = to_go.front() != never,
                  .positions = static_cast<int>(graph.size()),
                  .cells_reached = count_cells_reached(graph),
                  .traps = count_traps(graph, to_go)};
    if (result.solvable) follow_solution(graph, to_go, result);
    return result;
}

}  // namespace levels
