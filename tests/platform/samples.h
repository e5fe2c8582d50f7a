#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/picture.h"

// The bytes of small picture and sound files, made to order.

/// A little-endian number of `size` bytes.
std::string little_endian(std::int64_t value, int size);

/// Bytes from their values.
std::string bytes_of(const std::vector<int>& values);

struct BmpRecipe {
    int width = 2;
    int height = 2;
    int bits = 24;
    int packing = 0;
    std::string table{};  ///< the palette or the masks
    std::string data{};
};
std::string bmp(const BmpRecipe& recipe);

struct PngRecipe {
    int width = 2;
    int height = 1;
    int type = 0;
    int depth = 8;
    bool interlaced = false;
    std::string palette{};
    std::string data{};
};
std::string png(const PngRecipe& recipe);

/// A 24-bit BMP or an RGB PNG whose pixel (x, y) is `paint(x, y)`.
using Paint = std::function<engine::Colour(int x, int y)>;
std::string painted_bmp(int width, int height, const Paint& paint);
std::string painted_png(int width, int height, const Paint& paint);

/// A mono WAV of 22050 Hz and 16 bits, whose every sample is `level`.
std::string steady_wav(int samples, int level);

/// `file` with the number at `offset` replaced.
std::string patched(std::string file, std::size_t offset, std::int64_t value, int size);
