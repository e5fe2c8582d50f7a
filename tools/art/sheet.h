#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/art/grid.h"
#include "tools/art/palette.h"

namespace art {

/// A source file of named grids. A line `= one two` names some, and the lines below hold their rows side by
/// side. In a sheet of lettering, each grid is named by its character.
class Sheet {
public:
    Sheet(const std::filesystem::path& path, const Palette& palette);

    /// Never empty. Throws if the sheet has no grid of that name.
    const Grid& grid(const std::string& name) const;

private:
    std::string file_name_;
    std::map<std::string, Grid> grids_;
};

}  // namespace art
