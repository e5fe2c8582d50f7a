/*
 * Reads the palette file, one letter and one colour a line, and turns letters into colour indexes.
 * The letters and colours are kept in two parallel lists, so a letter's position is its index, and
 * the clear letter holds index 0 before any line is read.
 */
#include "tools/art/palette.h"

#include <stdexcept>

#include "tools/art/grid.h"
#include "tools/art/source.h"

namespace art {
namespace {

Colour parse_colour(const std::string& hex) {
    // The check comes first because stoi alone would accept a sign or stop early at a bad digit.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("'" + hex + "' should be a colour, as rrggbb");
    const auto channel = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
    };
    return {channel(0), channel(2), channel(4)};
}

}  // namespace

Palette::Palette(const std::filesystem::path& path) : letters_{Grid::clear}, colours_(1) {
    read_lines(path, [this](Line& line) {
        const char letter = line.letter();
        if (letters_.find(letter) != std::string::npos)
            throw std::runtime_error(std::string("the letter '") + letter + "' is taken");
        letters_ += letter;
        colours_.push_back(parse_colour(line.word()));
    });
}

void Palette::check(char letter) const {
    if (letters_.find(letter) == std::string::npos)
        throw std::runtime_error(std::string("the palette has no '") + letter + "'");
}

std::uint8_t Palette::index_of(char letter) const {
    check(letter);
    // The cast loses nothing: no letter is in the list twice, and there are at most 256 values of
    // a char.
    return static_cast<std::uint8_t>(letters_.find(letter));
}

std::vector<Colour> Palette::colours(Colour key) const {
    std::vector<Colour> colours = colours_;
    colours[index_of(Grid::clear)] = key;
    return colours;
}

}  // namespace art
