#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace art {

/// A line of a source file, taken apart from the left. Asking for what is not there throws.
class Line {
public:
    explicit Line(const std::string& text) : text_(text) {}

    bool at_end();
    std::string word();
    /// A word of one character.
    char letter();
    /// A coordinate or a size: a whole number, not negative and not absurdly large.
    int number();
    /// All the words that are left, with the spaces between them.
    std::string rest();

private:
    std::istringstream text_;
};

/// Hands over each line that is neither blank nor a `#` comment; `take` must use all of it. Whatever `take`
/// throws comes out with the file's name and the line's number in front.
void read_lines(const std::filesystem::path& path, const std::function<void(Line&)>& take);

}  // namespace art
