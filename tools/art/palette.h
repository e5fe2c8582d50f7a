#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

/// The colours that all pictures share, each known by a letter.
class Palette {
public:
    explicit Palette(const std::filesystem::path& path);

    /// Throws if the letter is neither a colour's nor the clear one.
    void check(char letter) const;
    std::uint8_t index_of(char letter) const;
    /// The colours by index, with `key` standing for clear: each file format has its own.
    std::vector<Colour> colours(Colour key) const;

private:
    std::string letters_;
    std::vector<Colour> colours_;
};

}  // namespace art
