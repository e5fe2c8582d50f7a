/*
 * Makes blank pictures of a checked size, and picks the decoder by a file's first bytes rather
 * than its name.
 */
#include "platform/engine/picture.h"

namespace engine {
namespace {

constexpr std::int64_t most_pixels = std::int64_t{2048} * 2048;

}  // namespace

Picture Picture::of_size(std::int64_t width, std::int64_t height) {
    // Dividing avoids an overflowing product, and `height` is known to be at least 1 by then. For
    // 2048 by 2049, the limit is 2046, so it is refused.
    if (width < 1 || height < 1 || width > most_pixels / height) {
        throw BadAsset("the picture's size makes no sense");
    }
    return {.width = static_cast<int>(width),
            .height = static_cast<int>(height),
            .colours = std::vector<Colour>(static_cast<std::size_t>(width * height))};
}

Colour& Picture::at(int x, int y) {
    const int index = y * width + x;
    return colours[static_cast<std::size_t>(index)];
}

Picture decode_picture(Bytes file) {
    // Each test has a Reader of its own, so the decoder still gets the file from its first byte.
    if (Reader(file).skip_text("BM")) return decode_bmp(file);
    if (Reader(file).skip_text("\x89PNG")) return decode_png(file);
    throw BadAsset("not a BMP or PNG picture");
}

}  // namespace engine
