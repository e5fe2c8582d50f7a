#pragma once

#include <filesystem>

#include "tools/art/grid.h"
#include "tools/art/palette.h"

namespace art {

/// Writes a BMP or a PNG, by the path's extension, with clear pixels in the colour that the game leaves out
/// of that kind of file. Throws if it cannot.
void save(const Grid& pixels, const Palette& palette, const std::filesystem::path& path);

}  // namespace art
