/*
 * Makes puzzles by simulated annealing: it fills a sketch at random, changes a few cells at each
 * step and keeps the change if the points do not fall too far. `judge` gets the points by
 * surveying the whole level within a position limit, and `score` weighs the survey against the
 * wish. The best level seen is kept apart from the current one, since the current one may get
 * worse, and `pruned` then takes out the blocks it can spare.
 */
#include "tools/levels/search.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace levels {
namespace {

/// What makes a level good, in points. Lures and reversals are what set a puzzle apart from a corridor.
namespace worth {
constexpr int solvable = 10'000;
constexpr int push_off_the_wish = -30;
constexpr int trap_too_many = -25;
constexpr int stroke = 6;
constexpr int reversal = 6;
constexpr int lure = 10;
constexpr int row_pushed = 40;
constexpr int column_pushed_from = 10;
}  // namespace worth

constexpr int hopeless = -worth::solvable;
constexpr int first_temperature = 24;

/// Pruning surveys only a few boards, so it can afford looser ones.
constexpr std::size_t pruning_allowance = 8;

int score(const Survey& found, const Wish& wish) {
    // Until there is a way out, getting further is what counts.
    if (!found.solvable) return found.cells_reached;
    // The cap keeps a level from earning points for being longer than wished. With 20 pushes
    // wished, a level of 22 pushes, 1 trap too many, 12 strokes, 3 reversals, 2 lures, 4 rows and
    // 5 columns gets 10000 - 60 - 25 + 72 + 18 + 20 + 160 + 50 = 10235.
    const auto up_to_wish = [&](int count) { return std::min(count, wish.pushes); };
    return worth::solvable + worth::push_off_the_wish * std::abs(found.pushes - wish.pushes) +
           worth::trap_too_many * std::max(0, found.traps - wish.traps) +
           worth::stroke * up_to_wish(found.strokes) + worth::reversal * up_to_wish(found.reversals) +
           worth::lure * up_to_wish(found.lures) + worth::row_pushed * found.rows_pushed +
           worth::column_pushed_from * found.columns_pushed_from;
}

std::optional<Survey> survey_within(const Level& level, std::size_t position_limit) {
    try {
        return survey(level, position_limit);
    } catch (const TooLarge&) {
        // Only size is forgiven. A `Malformed` passes through and ends the search, since it means
        // that the sketch itself is at fault.
        return std::nullopt;
    }
}

// `Maze` throws `Malformed` for a block in the entrance, and `survey_within` lets that through.
// Random changes do put blocks there, so `judge` has to ask this first.
bool entrance_is_clear(const Level& level) {
    return std::ranges::none_of(level.rows, [](const std::string& row) {
        return row.front() == mark::entrance && row[1] == mark::block;
    });
}

/// Columns count from 1 here, as the characters of a row do.
class Search {
public:
    // Keeps a reference, so the wish must outlive the search. The defaults allow 40 * 20 = 800
    // positions for each survey. Only an entrance in the sketch fixes the doors; both are then
    // taken as drawn.
    explicit Search(const Wish& wish)
        : wish_(wish),
          rows_(wish.sketch.rows.size()),
          width_(static_cast<std::size_t>(wish.sketch.width)),
          position_limit_(static_cast<std::size_t>(wish.looseness) * static_cast<std::size_t>(wish.pushes)),
          doors_are_free_(std::ranges::none_of(
              wish.sketch.rows, [](const std::string& row) { return row.starts_with(mark::entrance); })),
          random_(wish.seed) {}

    std::optional<Level> run() {
        Level level = first_draft();
        Level best = level;
        // The first draft is not judged. While both old and new boards are hopeless, the points
        // are equal and each change is accepted, so the search wanders until a board can be
        // surveyed.
        int points = hopeless;
        int best_points = hopeless;
        for (int step = 0; step < wish_.steps; ++step) {
            Level changed = level;
            // One change at least, and a further one with a chance of one in three each time,
            // which makes 1.5 on average.
            do change(changed);
            while (one_in(3));
            // Changes can cancel out or fall on cells that the sketch has decided. Such a step
            // costs no survey, but it still cools.
            if (changed.rows == level.rows) continue;

            const int changed_points = judge(changed);
            // The points of a level with no way out are too few to stand the heat.
            if (changed_points < points - (points > worth::solvable / 2 ? tolerance(step) : 0)) continue;
            level = std::move(changed);
            points = changed_points;
            if (points > best_points) {
                best = level;
                best_points = points;
            }
        }
        // A level with no way out has only its reached cells for points, at most 12 * 32 = 384, so
        // it is never returned.
        if (best_points < worth::solvable / 2) return std::nullopt;
        return pruned(best);
    }

private:
    // The standard distributions differ between libraries, and a seed must mean the same everywhere.
    std::size_t below(std::size_t limit) { return static_cast<std::size_t>(random_() % limit); }
    bool one_in(std::size_t chances) { return below(chances) == 0; }

    /// The loss to put up with. Each further `temperature` of it is half as likely.
    int tolerance(int step) {
        // Falls from 24 to 12 half way through. As `step` stays below `steps`, at most 23 is taken
        // off, so the temperature is at least 1 and `below` does not divide by zero. The 64 bits
        // keep the product from overflowing.
        const auto cooled = std::int64_t{first_temperature} * step / wish_.steps;
        const auto temperature = static_cast<std::size_t>(first_temperature - cooled);
        // At a temperature of 24, a loss of 0 to 23 has a chance of a half, 24 to 47 a quarter,
        // and so on without an upper bound.
        std::size_t loss = below(temperature);
        while (one_in(2)) loss += temperature;
        return static_cast<int>(loss);
    }

    int judge(const Level& level) const {
        if (!entrance_is_clear(level)) return hopeless;
        const auto found = survey_within(level, position_limit_);
        return found ? score(*found, wish_) : hopeless;
    }

    /// Sets a cell and its twin, as far as the sketch allows.
    void put(Level& level, std::size_t row, std::size_t column, char cell) const {
        const bool flips = wish_.symmetry == Symmetry::flip || wish_.symmetry == Symmetry::turn;
        const bool mirrors = wish_.symmetry == Symmetry::mirror || wish_.symmetry == Symmetry::turn;
        // With 12 rows and 10 columns, row 2 and column 3 have their twin in row 9 and column 8
        // under `turn`. The sketch is asked for each of the two cells, since it need not be
        // symmetric itself.
        const std::size_t twin_row = flips ? rows_ - 1 - row : row;
        const std::size_t twin_column = mirrors ? width_ + 1 - column : column;
        if (wish_.sketch.rows[row][column] == undecided) level.rows[row][column] = cell;
        if (wish_.sketch.rows[twin_row][twin_column] == undecided) level.rows[twin_row][twin_column] = cell;
    }

    // Writes both borders of every row, which wipes the old doors and leaves exactly one of each
    // kind, as `Maze` demands.
    void place_doors(Level& level) {
        const std::size_t entrance = below(rows_);
        const std::size_t exit = wish_.symmetry == Symmetry::turn ? rows_ - 1 - entrance : below(rows_);
        for (std::size_t row = 0; row < rows_; ++row) {
            level.rows[row].front() = row == entrance ? mark::entrance : mark::wall;
            level.rows[row].back() = row == exit ? mark::exit : mark::wall;
        }
    }

    Level first_draft() {
        Level level = wish_.sketch;
        for (std::size_t row = 0; row < rows_; ++row) {
            for (std::size_t column = 1; column <= width_; ++column) {
                put(level, row, column, one_in(2) ? mark::block : mark::floor);
            }
        }
        if (doors_are_free_) place_doors(level);
        return level;
    }

    void change(Level& level) {
        const std::size_t row = below(rows_);
        const std::size_t column = 1 + below(width_);
        // A copy, since `put` overwrites cells of this row, twins included, that are still to be
        // read.
        const std::string before = level.rows[row];
        if (doors_are_free_ && one_in(20)) {
            place_doors(level);
        } else if (one_in(12)) {  // the row slides round by a cell
            // A shift of `width_` - 1 is one cell to the left: with 5 columns, the first cell goes
            // to column 5 and the second to column 1.
            const std::size_t shift = one_in(2) ? 1 : width_ - 1;
            for (std::size_t i = 0; i < width_; ++i) put(level, row, 1 + (i + shift) % width_, before[1 + i]);
        } else if (column < width_ && one_in(3)) {  // two neighbours change places
            put(level, row, column, before[column + 1]);
            put(level, row, column + 1, before[column]);
        } else {
            put(level, row, column, before[column] == mark::block ? mark::floor : mark::block);
        }
    }

    /// Whether a level with a block less is as deep and as safe.
    bool is_no_worse(const Level& barer, const Survey& original) const {
        // Taking out a block can give the player more room and so more positions. A board that
        // passes even this limit counts as worse, and its block stays.
        const auto found = survey_within(barer, pruning_allowance * position_limit_);
        return found && found->solvable && found->pushes == original.pushes &&
               found->traps <= std::max(original.traps, wish_.traps);
    }

    Level pruned(Level level) const {
        const Survey original = survey(level);
        // `before` starts without rows, so there is at least one pass. Passes repeat because a
        // block may become idle only once another has gone; they end because each success leaves
        // fewer blocks.
        for (Level before; before.rows != level.rows;) {
            before = level;
            for (std::size_t cell = 0; cell < rows_ * width_; ++cell) {
                Level barer = level;
                put(barer, cell / width_, 1 + cell % width_, mark::floor);
                // The first test skips cells that are empty already or fixed by the sketch. The
                // comparison is with the survey from before any pruning, so small losses cannot
                // add up.
                if (barer.rows != level.rows && is_no_worse(barer, original)) level = std::move(barer);
            }
        }
        return level;
    }

    const Wish& wish_;
    std::size_t rows_;
    std::size_t width_;
    std::size_t position_limit_;
    bool doors_are_free_;
    std::mt19937 random_;
};

}  // namespace

Level blank_sketch(int width, std::size_t rows) {
    const std::string row = mark::wall + std::string(static_cast<std::size_t>(width), undecided) + mark::wall;
    return {.title = "Untitled", .width = width, .rows = std::vector(rows, row)};
}

std::optional<Level> search(const Wish& wish) {
    const Level& sketch = wish.sketch;
    const auto fits = [&](const std::string& row) { return std::ssize(row) == sketch.width + 2; };
    // `first_draft` and `put` index the rows by this width without a check. Wrong characters or
    // doors come to light only when `Maze` reads a board.
    if (sketch.width < 1 || sketch.rows.empty() || !std::ranges::all_of(sketch.rows, fits)) {
        throw Malformed("a sketch needs cells, in rows as long as its wall");
    }
    return Search(wish).run();
}

}  // namespace levels
