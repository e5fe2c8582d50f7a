/*
 * Feeds picture files built in memory to `decode_picture` and compares the colours, which come row
 * by row from the top. The good samples hold the same few pixels in many encodings, so that one
 * expected list serves all BMPs. The bad ones are good samples cut short or patched at one field,
 * and must throw `BadAsset`. `bmp_samples` supplies both kinds of test.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <climits>
#include <map>

#include "platform/engine/picture.h"
#include "tests/platform/samples.h"

namespace {

using engine::Colour;
using Colours = std::vector<Colour>;

constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

Colours decode(const std::string& file) {
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    return engine::decode_picture(bytes).colours;
}

// A BMP palette entry is blue, green, red and a filler byte, so index 0 is red and index 1 is
// blue.
const std::string red_and_blue = bytes_of({0, 0, 255, 0, 255, 0, 0, 0});

/// Three by two pixels in every kind of BMP: red, blue, red over blue, blue, blue.
std::map<std::string, std::string> bmp_samples() {
    const auto sample = [](int bits, int packing, const std::string& table, const std::vector<int>& data) {
        return bmp({.width = 3, .bits = bits, .packing = packing, .table = table, .data = bytes_of(data)});
    };
    // Red is in the lowest byte here, the reverse of the usual order, so a decoder that ignores
    // the masks would swap red and blue.
    const std::string masks = little_endian(0xFF, 4) + little_endian(0xFF00, 4) + little_endian(0xFF0000, 4);
    // BMP rows run from the bottom up and are padded to four bytes, so the all-blue row comes
    // first. With 1 bit, 0xE0 is 111 and 0x40 is 010: three blues, then red, blue, red. In the
    // 8-bit runs, 3, 1 repeats blue three times, 0, 0 ends the row, 0, 3 announces three single
    // pixels and a padding byte, and 0, 1 ends the picture. In 16 bits, 31 is full blue and 0x7C00
    // full red. The fourth byte of a 32-bit pixel varies because it must be ignored.
    return {
        {"1 bit", sample(1, 0, red_and_blue, {0xE0, 0, 0, 0, 0x40, 0, 0, 0})},
        {"4 bits", sample(4, 0, red_and_blue, {0x11, 0x10, 0, 0, 0x01, 0, 0, 0})},
        {"8 bits", sample(8, 0, red_and_blue, {1, 1, 1, 0, 0, 1, 0, 0})},
        {"top row first", patched(sample(8, 0, red_and_blue, {0, 1, 0, 0, 1, 1, 1, 0}), 22, -2, 4)},
        {"8-bit runs", sample(8, 1, red_and_blue, {3, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 1})},
        {"4-bit runs", sample(4, 2, red_and_blue, {3, 0x11, 0, 0, 3, 0x01, 0, 1})},
        {"16 bits", sample(16, 0, "", {31, 0, 31, 0, 31, 0, 0, 0, 0, 0x7C, 31, 0, 0, 0x7C, 0, 0})},
        {"24 bits", painted_bmp(3, 2, [](int x, int y) { return y == 0 && x != 1 ? red : blue; })},
        {"32 bits", sample(32, 0, "", {255, 0, 0,   0, 255, 0, 0, 9, 255, 0, 0,   255,
                                       0,   0, 255, 0, 255, 0, 0, 9, 0,   0, 255, 255})},
        {"32 bits with masks", sample(32, 3, masks, {0,   0, 255, 0, 0, 0, 255, 0, 0,   0, 255, 0,
                                                     255, 0, 0,   0, 0, 0, 255, 0, 255, 0, 0,   0})},
    };
}

TEST(Pictures, EveryKindOfBmpGivesTheSameColours) {
    for (const auto& [kind, file] : bmp_samples()) {
        EXPECT_EQ(decode(file), (Colours{red, blue, red, blue, blue, blue})) << kind;
    }
}

TEST(Pictures, EveryKindOfPngKeepsItsExactColours) {
    const Colours greys{{0, 0, 0}, {1, 1, 1}};
    // The 16-bit grey 0x0001 must come out as 1 although its upper byte is 0; as 0 it would turn
    // into pure black, which fonts treat as transparent. One-bit grey is stretched to 0 and 255. A
    // half-transparent blue stays plain blue.
    const std::vector<std::pair<PngRecipe, Colours>> cases{
        {{.type = PNG_COLOR_TYPE_GRAY, .depth = 1, .data = bytes_of({0x40})}, {{0, 0, 0}, {255, 255, 255}}},
        {{.type = PNG_COLOR_TYPE_GRAY, .data = bytes_of({0, 1})}, greys},
        {{.type = PNG_COLOR_TYPE_GRAY, .depth = 16, .data = bytes_of({0, 0, 0, 1})}, greys},
        {{.type = PNG_COLOR_TYPE_GRAY_ALPHA, .data = bytes_of({0, 255, 1, 255})}, greys},
        {{.type = PNG_COLOR_TYPE_PALETTE,
          .depth = 4,
          .palette = bytes_of({0, 0, 255, 255, 0, 0}),
          .data = bytes_of({0x10})},
         {red, blue}},
        {{.type = PNG_COLOR_TYPE_RGB, .interlaced = true, .data = bytes_of({255, 0, 0, 0, 0, 255})},
         {red, blue}},
        {{.type = PNG_COLOR_TYPE_RGBA, .data = bytes_of({255, 0, 0, 255, 0, 0, 255, 128})}, {red, blue}},
    };
    for (const auto& [recipe, colours] : cases) {
        EXPECT_EQ(decode(png(recipe)), colours) << "type " << recipe.type << ", depth " << recipe.depth;
    }
}

TEST(Pictures, AFileCutAnywhereIsRefused) {
    auto samples = bmp_samples();
    samples["PNG"] = png({.data = bytes_of({0, 1})});
    for (const auto& [kind, file] : samples) {
        // Stops one byte short of the whole file, so even the loss of the last byte must be
        // noticed.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_THROW(decode(file.substr(0, size)), engine::BadAsset) << kind << " cut at " << size;
        }
    }
}

TEST(Pictures, ACorruptFileIsRefused) {
    const std::string good = bmp_samples().at("8 bits");
    // The BMP offsets are 10 for where the pixels start, 14 for the header's size, 18 and 22 for
    // width and height, 28 for the depth, 30 for the packing and 46 for the number of colours. A
    // palette of one colour is too short because the pixels use index 1. Offset 42 of the PNG lies
    // in its compressed data, whose checksum stays as it was. The huge PNG is complete, as 4096
    // rows of 512 bytes make 2 << 20, so only its size can be the reason to refuse it.
    const std::map<std::string, std::string> cases{
        {"pixels far away", patched(good, 10, UINT_MAX, 4)},
        {"huge header", patched(good, 14, UINT_MAX, 4)},
        {"huge width", patched(good, 18, INT_MAX, 4)},
        {"negative width", patched(good, 18, -3, 4)},
        {"no height", patched(good, 22, 0, 4)},
        {"lowest height", patched(good, 22, INT_MIN, 4)},
        {"no depth", patched(good, 28, 0, 2)},
        {"unknown packing", patched(good, 30, 4, 4)},
        {"huge palette", patched(good, 46, UINT_MAX, 4)},
        {"short palette", patched(good, 46, 1, 4)},
        {"runs past the top", patched(bmp_samples().at("8-bit runs"), 22, 1, 4)},
        {"bad checksum", patched(png({.data = bytes_of({0, 1})}), 42, 0xAA55, 2)},
        {"huge PNG", png({.width = 4096, .height = 4096, .depth = 1, .data = std::string(2 << 20, '\0')})},
    };
    for (const auto& [fault, file] : cases) EXPECT_THROW(decode(file), engine::BadAsset) << fault;
}

}  // namespace
