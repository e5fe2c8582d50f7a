#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/grid.h"
#include "tools/art/palette.h"

namespace art {

struct Picture {
    std::string file_name;
    Grid pixels;
};

/// Puts together the pictures that a layout file describes, from the sheets beside it. The commands are
/// explained at the top of sources/layout.txt.
std::vector<Picture> lay_out(const std::filesystem::path& path, const Palette& palette);

}  // namespace art
