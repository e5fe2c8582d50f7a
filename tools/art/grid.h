#pragma once

#include <string>
#include <vector>

namespace art {

/// A rectangle of pixels, each a letter of the palette.
class Grid {
public:
    static constexpr char clear = '.';

    Grid() = default;
    Grid(int width, int height, char letter = clear);

    int width() const { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }
    int height() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::string>& rows() const { return rows_; }

    /// Throws unless the row is as wide as those above it.
    void add_row(const std::string& row);
    /// Paints all but the clear pixels of `stamp`. Throws if it does not fit: nothing is ever cut off unseen.
    void draw(const Grid& stamp, int x, int y);

    Grid mirrored() const;
    /// The same shape in one colour.
    Grid inked(char letter) const;
    /// Repeated across and down until it fills the given size.
    Grid tiled(int width, int height) const;

private:
    std::vector<std::string> rows_;
};

}  // namespace art
