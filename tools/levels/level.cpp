/*
 * Turns the text of a level file into `Level` values and back. `read_levels` looks for title lines
 * and hands its own `Lines` to `read_level`, which takes lines up to the closing wall, so the
 * outer loop goes on right after the level. The line count they share gives a `Refused` the number
 * of the last line read.
 */
#include "tools/levels/level.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace levels {
namespace {

constexpr std::string_view title_prefix = ";;Title: ";
constexpr int borders = 2;

/// A file's lines without their LF or CRLF, and the number of the last one read.
class Lines {
public:
    explicit Lines(std::istream& file) : file_(file) {}

    bool next(std::string& line) {
        if (!std::getline(file_, line)) return false;
        if (line.ends_with('\r')) line.pop_back();
        ++number_;
        return true;
    }

    std::string next_of_level() {
        std::string line;
        if (!next(line)) refuse("the file ends inside a level");
        return line;
    }

    [[noreturn]] void refuse(const std::string& cause) const { throw Refused(number_, cause); }

private:
    std::istream& file_;
    int number_ = 0;
};

Level read_level(Lines& lines, const std::string& title) {
    std::string wall;
    while (!wall.starts_with(mark::wall)) wall = lines.next_of_level();

    // A wall of 7 characters makes a width of 5. A wall of a single character makes -1, which
    // `Maze` turns down.
    Level level{.title = title, .width = static_cast<int>(wall.size()) - borders, .rows = {}};
    // Only an exact copy of the top wall closes the level; a wall of another length is stored as a
    // row.
    for (std::string row = lines.next_of_level(); row != wall; row = lines.next_of_level()) {
        // Tested before the row is stored, so 12 rows pass and the error names the line of the
        // 13th.
        if (level.rows.size() == most_rows) {
            lines.refuse("a level has at most " + std::to_string(most_rows) + " rows");
        }
        level.rows.push_back(row);
    }
    return level;
}

}  // namespace

std::vector<Level> read_levels(std::istream& file) {
    std::vector<Level> levels;
    Lines lines(file);
    for (std::string line; lines.next(line);) {
        if (!line.starts_with(title_prefix)) continue;
        if (levels.size() == most_levels) {
            lines.refuse("a file has at most " + std::to_string(most_levels) + " levels");
        }
        levels.push_back(read_level(lines, line.substr(title_prefix.size())));
    }
    return levels;
}

void write_level(std::ostream& file, const Level& level) {
    const std::string wall(static_cast<std::size_t>(level.width) + borders, mark::wall);
    file << title_prefix << level.title << '\n' << wall << '\n';
    for (const std::string& row : level.rows) file << row << '\n';
    file << wall << '\n';
}

}  // namespace levels
