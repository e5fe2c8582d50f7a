#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/picture.h"

namespace engine {

/// Five bits of red, six of green and five of blue.
using Pixel = std::uint16_t;

constexpr Pixel to_pixel(Colour colour) {
    return static_cast<Pixel>(colour.red >> 3 << 11 | colour.green >> 2 << 5 | colour.blue >> 3);
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture made ready for drawing.
struct Image {
    /// Pixels of exactly the colour `key` become transparent.
    Image(const Picture& picture, Colour key);

    /// Cell `index` of a grid counted left to right, then top to bottom; empty if there is no such cell.
    Rect cell(int index, int cell_width, int cell_height) const;

    int width;
    int height;
    std::vector<Pixel> pixels;       ///< 0 where transparent
    std::vector<Pixel> see_through;  ///< all bits set where transparent, else 0
};

/// Something to draw on. Whatever falls outside it is clipped, however far outside.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    /// Draws `part`, which lies within `image`, with its top left corner at (x, y).
    void draw(const Image& image, Rect part, int x, int y);
    void fill(Rect area, Pixel pixel);
    void clear();

    int width() const { return width_; }

    /// Row by row, from the top.
    const std::vector<Pixel>& pixels() const { return pixels_; }

private:
    Rect clip(Rect area) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// The frame being drawn.
inline Canvas back_buffer;

}  // namespace engine
