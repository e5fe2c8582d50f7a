/*
 * Reads a sheet into named grids. A heading line opens a band of empty grids, and each line below
 * it adds one row to every grid of the band, until the next heading.
 */
#include "tools/art/sheet.h"

#include <stdexcept>
#include <vector>

#include "tools/art/source.h"

namespace art {
namespace {

/// The grids under one heading, from left to right.
using Band = std::vector<Grid*>;

Band start_band(Line& names, std::map<std::string, Grid>& grids) {
    Band band;
    while (!names.at_end()) {
        // The band keeps pointers into the map, which hold because a std::map leaves its elements
        // in place when others are added.
        const auto [entry, is_new] = grids.try_emplace(names.word());
        if (!is_new) throw std::runtime_error("the name '" + entry->first + "' is taken");
        band.push_back(&entry->second);
    }
    return band;
}

void add_rows(const Band& band, const std::string& first, Line& others, const Palette& palette) {
    if (band.empty()) throw std::runtime_error("pixels need a line '= name' above them");
    for (Grid* grid : band) {
        // The caller has already taken the first word to see whether it was a heading. Below "= a
        // b", the line "ww .w" gives ww to a and .w to b.
        const std::string row = grid == band.front() ? first : others.word();
        for (const char letter : row) palette.check(letter);
        grid->add_row(row);
    }
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& path, const Palette& palette)
    : file_name_(path.filename().string()) {
    Band band;
    read_lines(path, [&](Line& line) {
        const std::string first = line.word();
        if (first == "=") {
            band = start_band(line, grids_);
        } else {
            add_rows(band, first, line, palette);
        }
    });
}

const Grid& Sheet::grid(const std::string& name) const {
    const auto found = grids_.find(name);
    // A name with no rows below it counts as missing, which spares callers such as tiled from an
    // empty grid.
    if (found == grids_.end() || found->second.height() == 0)
        throw std::runtime_error(file_name_ + " has no grid '" + name + "'");
    return found->second;
}

}  // namespace art
