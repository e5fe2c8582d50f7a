/*
 * Holds pictures as rows of letters and combines them by stamping one on another. The functions
 * that change a shape return a new grid, while add_row and draw alter the grid itself, and both
 * check before they change anything, so a throw leaves it as it was.
 */
#include "tools/art/grid.h"

#include <algorithm>
#include <stdexcept>

namespace art {

Grid::Grid(int width, int height, char letter)
    : rows_(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), letter)) {}

void Grid::add_row(const std::string& row) {
    if (!rows_.empty() && row.size() != rows_.front().size())
        throw std::runtime_error("'" + row + "' should be " + std::to_string(width()) + " pixels wide");
    rows_.push_back(row);
}

void Grid::draw(const Grid& stamp, int x, int y) {
    // Touching the edge is allowed: a stamp 16 wide fits a picture 256 wide at x 240, but not at
    // 241.
    if (x < 0 || y < 0 || x + stamp.width() > width() || y + stamp.height() > height())
        throw std::runtime_error("this runs over the edge of the picture");
    auto target = rows_.begin() + y;
    for (const std::string& row : stamp.rows_) {
        const auto under = (target++)->begin() + x;
        std::transform(row.begin(), row.end(), under, under,
                       [](char top, char below) { return top == clear ? below : top; });
    }
}

Grid Grid::mirrored() const {
    Grid result = *this;
    for (std::string& row : result.rows_) std::reverse(row.begin(), row.end());
    return result;
}

Grid Grid::inked(char letter) const {
    Grid result = *this;
    for (std::string& row : result.rows_)
        std::replace_if(row.begin(), row.end(), [](char pixel) { return pixel != clear; }, letter);
    return result;
}

Grid Grid::tiled(int width, int height) const {
    Grid result(width, height);
    for (std::size_t y = 0; y < result.rows_.size(); ++y) {
        // The remainder needs a grid with at least one row and one column. With a pattern 3 wide,
        // column 4 takes its letter from column 1.
        const std::string& pattern = rows_[y % rows_.size()];
        std::string& row = result.rows_[y];
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = pattern[x % pattern.size()];
    }
    return result;
}

}  // namespace art
