#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/asset.h"

namespace engine {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

/// A picture in its file's own colours. An alpha channel is not kept.
struct Picture {
    int width;
    int height;
    std::vector<Colour> colours;  ///< row by row, from the top

    /// A black picture. Throws `BadAsset` for a size that no picture of ours could have.
    static Picture of_size(std::int64_t width, std::int64_t height);

    Colour& at(int x, int y);
};

/// Reads a BMP of any depth, plain or run-length packed. Throws `BadAsset`.
Picture decode_bmp(Bytes file);

/// Reads a PNG of any colour type. Throws `BadAsset`.
Picture decode_png(Bytes file);

/// Reads whichever of the two the file is. Throws `BadAsset`.
Picture decode_picture(Bytes file);

}  // namespace engine
