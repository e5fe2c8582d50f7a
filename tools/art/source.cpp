/*
 * Reads the line format that the palette, the sheets and the layout share. read_lines makes a Line
 * for each line that says something, lets the caller take words from it and then insists that none
 * are left.
 */
#include "tools/art/source.h"

#include <fstream>
#include <stdexcept>

namespace art {
namespace {

constexpr int largest_number = 1024;
constexpr const char* blanks = " \t\r";

bool says_nothing(const std::string& text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos || text[first] == '#';
}

}  // namespace

bool Line::at_end() { return (text_ >> std::ws).eof(); }

std::string Line::word() {
    std::string word;
    if (!(text_ >> word)) throw std::runtime_error("the line ends too soon");
    return word;
}

char Line::letter() {
    const std::string text = word();
    if (text.size() != 1) throw std::runtime_error("'" + text + "' should be one character");
    return text.front();
}

int Line::number() {
    const std::string text = word();
    std::istringstream digits(text);
    int value = 0;
    // Reaching the end proves that the whole word was a number: "12x" stops at the x and is
    // refused.
    if (!(digits >> value) || !digits.eof() || value < 0 || value > largest_number)
        throw std::runtime_error("'" + text + "' should be a number from 0 to " +
                                 std::to_string(largest_number));
    return value;
}

std::string Line::rest() {
    const std::string first = word();
    std::string others;
    std::getline(text_, others);
    // When nothing but blanks follows, the search gives npos, and adding 1 wraps it to 0, so only
    // the first word is returned.
    return first + others.substr(0, others.find_last_not_of(blanks) + 1);
}

void read_lines(const std::filesystem::path& path, const std::function<void(Line&)>& take) {
    std::ifstream file(path);
    std::string text;
    // Skipped lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(file, text); ++number) {
        if (says_nothing(text)) continue;
        try {
            Line line(text);
            take(line);
            if (!line.at_end()) throw std::runtime_error("'" + line.word() + "' is one word too many");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // A file that did not open fails without reaching its end, while an empty one does reach it
    // and is accepted.
    if (!file.eof()) throw std::runtime_error("cannot read " + path.string());
}

}  // namespace art
