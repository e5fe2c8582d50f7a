#pragma once

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

/// What the game's store holds.
inline constexpr std::size_t most_levels = 39;
inline constexpr std::size_t most_rows = 12;

/// The characters of a drawing.
namespace mark {
inline constexpr char wall = '#';
inline constexpr char entrance = '+';
inline constexpr char exit = '*';
inline constexpr char block = '$';
inline constexpr char floor = ' ';
}  // namespace mark

struct Level {
    std::string title;
    int width = 0;                  ///< in cells
    std::vector<std::string> rows;  ///< each with its two border characters
};

/// The game would stop at this line of the file.
struct Refused : std::runtime_error {
    Refused(int line_number, const std::string& cause) : std::runtime_error(cause), line(line_number) {}
    int line;
};

/// Reads a level file as the game does, which is without judging the rows. Throws `Refused`.
std::vector<Level> read_levels(std::istream& file);

/// Writes a level as it stands in a level file.
void write_level(std::ostream& file, const Level& level);

}  // namespace levels
