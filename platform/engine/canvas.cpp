/*
 * Turns pictures into 16-bit images with a transparency mask, and copies parts of them onto a
 * canvas. The mask is worked out once, when the image is made, so that drawing needs only bit
 * operations for each pixel. Both `draw` and `fill` first pass their area through `clip`, and then
 * touch only rows and columns that exist.
 */
#include "platform/engine/canvas.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr Pixel all_bits = 0xFFFF;

std::ptrdiff_t offset(int x, int y, int width) { return std::ptrdiff_t{y} * width + x; }

/// Where a stretch of `size` from `start` ends, kept within 0 to `limit`. The sum may not fit an int.
int clipped_end(int start, int size, int limit) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{start} + size, 0, limit));
}

}  // namespace

Image::Image(const Picture& picture, Colour key) : width(picture.width), height(picture.height) {
    pixels.reserve(picture.colours.size());
    see_through.reserve(picture.colours.size());
    // Transparency is decided on the file's own colours: at 16 bits, near-misses would match the key too.
    for (const Colour colour : picture.colours) {
        // A transparent pixel must be 0 here, because `draw` ORs it onto the background.
        pixels.push_back(colour == key ? Pixel{0} : to_pixel(colour));
        see_through.push_back(colour == key ? all_bits : Pixel{0});
    }
}

Rect Image::cell(int index, int cell_width, int cell_height) const {
    if (index < 0 || cell_width < 1 || cell_height < 1) return {};
    const int columns = width / cell_width;
    const int rows = height / cell_height;
    // This also catches an image smaller than one cell: `columns` or `rows` is then 0, and the
    // division below is never reached.
    if (index >= columns * rows) return {};
    // In an image 64 wide with cells of 16 by 16, cell 5 is at column 1 of row 1, so at (16, 16).
    return {index % columns * cell_width, index / columns * cell_height, cell_width, cell_height};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(offset(0, height, width))) {}

void Canvas::draw(const Image& image, Rect part, int x, int y) {
    const Rect visible = clip({x, y, part.width, part.height});
    for (int row = visible.y; row < visible.y + visible.height; ++row) {
        // What is cut off at the left or top is skipped in the image too: at x = -3, `visible.x`
        // is 0 and reading starts 3 pixels in.
        const std::ptrdiff_t from = offset(part.x + (visible.x - x), part.y + (row - y), image.width);
        const Pixel* source = image.pixels.data() + from;
        const Pixel* see_through = image.see_through.data() + from;
        Pixel* target = pixels_.data() + offset(visible.x, row, width_);
        // Without a branch, the compiler can do many pixels at a time.
        for (int i = 0; i < visible.width; ++i) {
            // Where the mask is all ones, the target is kept and ORed with 0. Where it is 0, the
            // source replaces the target.
            target[i] = static_cast<Pixel>((target[i] & see_through[i]) | source[i]);
        }
    }
}

void Canvas::fill(Rect area, Pixel pixel) {
    const Rect visible = clip(area);
    for (int row = visible.y; row < visible.y + visible.height; ++row) {
        std::fill_n(pixels_.data() + offset(visible.x, row, width_), visible.width, pixel);
    }
}

void Canvas::clear() { std::ranges::fill(pixels_, Pixel{0}); }

Rect Canvas::clip(Rect area) const {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = clipped_end(area.x, area.width, width_);
    const int bottom = clipped_end(area.y, area.height, height_);
    // An area wholly outside, or without a positive size, becomes the empty rectangle, for which
    // the callers' loops do not run.
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
