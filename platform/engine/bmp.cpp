// SDL could read these too, but its two builds disagree about alpha, and the older trusts a header blindly.

#include <array>
#include <cstdlib>

#include "platform/engine/picture.h"

namespace engine {
namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t old_header_size = 12;
constexpr std::uint32_t usual_header_size = 40;

// The values are the file's own compression numbers, 0 to 3, so the order must stay.
enum class Packing : std::uint32_t { plain, runs_of_8_bits, runs_of_4_bits, masks };

struct Header {
    // Both sizes have 64 bits, so that even the lowest 32-bit height can be negated.
    std::int64_t width = 0;
    std::int64_t height = 0;  ///< negative if the top row comes first
    std::uint32_t bits = 0;
    Packing packing = Packing::plain;
    std::array<std::uint32_t, 3> masks{0xFF0000, 0x00FF00, 0x0000FF};
    std::vector<Colour> palette;
    std::uint32_t pixels_at = 0;

    bool has_palette() const { return bits == 1 || bits == 4 || bits == 8; }
};

Reader reader_at(Bytes file, std::uint32_t offset) {
    Reader reader(file);
    reader.take(offset);
    return reader;
}

// Reads the fields in file order, then jumps to the palette if the depth needs one. Whether depth
// and packing go together is left to `decode_bmp`.
Header read_header(Bytes file) {
    Header header;
    // The file header's last field, the pixels' offset, is directly followed by the size of the
    // next header.
    Reader reader = reader_at(file, file_header_size - 4);
    header.pixels_at = reader.number(4);
    const std::uint32_t size = reader.number(4);
    const bool old = size == old_header_size;
    if (!old && (size < usual_header_size || size > file.size())) throw BadAsset("the BMP header is corrupt");

    // The cast gives four-byte sizes their sign. The two-byte sizes of the old header never come
    // out negative.
    header.width = static_cast<std::int32_t>(reader.number(old ? 2 : 4));
    header.height = static_cast<std::int32_t>(reader.number(old ? 2 : 4));
    reader.take(2);  // planes
    header.bits = reader.number(2);
    if (header.bits == 16) header.masks = {0x7C00, 0x03E0, 0x001F};

    std::uint32_t colours = 0;
    if (!old) {
        header.packing = Packing{reader.number(4)};
        reader.take(12);  // the data's size and the resolution
        colours = reader.number(4);
        reader.take(4);  // the number of important colours
        // Braces evaluate left to right, so the masks are read in the order red, green, blue.
        if (header.packing == Packing::masks)
            header.masks = {reader.number(4), reader.number(4), reader.number(4)};
    }

    if (header.has_palette()) {
        // A count of 0 stands for a full palette: 16 colours at 4 bits.
        if (colours == 0) colours = 1U << header.bits;
        // Longer headers hold fields that were not read above, so the palette is found by the
        // header's stated size.
        reader = reader_at(file, file_header_size + size);
        for (std::uint32_t i = 0; i < colours; ++i) {
            const Bytes entry = reader.take(old ? 3 : 4);
            // Entries are stored blue first. A count too large for the file ends with `take`
            // throwing.
            header.palette.push_back({entry[2], entry[1], entry[0]});
        }
    }
    return header;
}

/// The bits of `value` under `mask`, scaled to 0 to 255.
std::uint8_t channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    // The mask's position cancels out: 0x4000 under 0x7C00 is 16 of 31, and gives 131. The product
    // needs the 64 bits.
    return static_cast<std::uint8_t>(std::uint64_t{value & mask} * 255 / mask);
}

/// The colour of pixel `x` among pixels packed side by side.
Colour colour_at(const Header& header, Bytes pixels, std::size_t x) {
    const std::size_t first_bit = x * header.bits;
    if (header.has_palette()) {
        // The leftmost pixel has a byte's highest bits. At 4 bits, pixel 3 starts at bit 12: byte
        // 1, shifted by 8 - 4 - 4 = 0.
        const std::size_t shift = 8 - header.bits - first_bit % 8;
        const std::size_t index = std::uint32_t{pixels[first_bit / 8]} >> shift & ((1U << header.bits) - 1);
        if (index >= header.palette.size()) throw BadAsset("a colour is missing from the palette");
        return header.palette[index];
    }
    const std::uint32_t value = Reader(pixels.subspan(first_bit / 8)).number(header.bits / 8);
    return {channel(value, header.masks[0]), channel(value, header.masks[1]),
            channel(value, header.masks[2])};
}

/// The pixel at `x` of the file's row `row`. Packed rows may run on into their padding, which is dropped.
void put(Picture& picture, const Header& header, std::uint32_t x, std::uint32_t row, Colour colour) {
    if (x >= header.width) return;
    if (row >= std::abs(header.height)) throw BadAsset("the pixels run past the picture");
    const int y = static_cast<int>(row);
    // Rows with a positive height come bottom first: in a picture 10 high, the file's row 0 lands
    // on y = 9.
    picture.at(static_cast<int>(x), header.height < 0 ? y : picture.height - 1 - y) = colour;
}

void read_rows(Picture& picture, const Header& header, Reader data) {
    const auto width = static_cast<std::uint32_t>(picture.width);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits fill 15 bytes, and (120 + 31)
    // / 32 * 4 = 16.
    const std::uint32_t row_size = (width * header.bits + 31) / 32 * 4;
    for (std::uint32_t row = 0; row < std::abs(header.height); ++row) {
        const Bytes pixels = data.take(row_size);
        for (std::uint32_t x = 0; x < width; ++x) put(picture, header, x, row, colour_at(header, pixels, x));
    }
}

// The data starts each step with two bytes. A first byte above 0 repeats the second that many
// times; after a 0, the second is an escape or, from 3 up, a count of pixels that follow unpacked.
// Pixels that are leapt over stay black. Only the end mark or an exception leaves the loop.
void read_runs(Picture& picture, const Header& header, Reader data) {
    enum Escape : std::uint8_t { end_of_row, end_of_picture, leap };
    std::uint32_t x = 0;
    std::uint32_t row = 0;
    for (;;) {
        const std::uint32_t run = data.number(1);
        const Bytes value = data.take(1);
        if (run > 0) {
            for (std::uint32_t i = 0; i < run; ++i) {
                // At 4 bits the two halves of the byte alternate: a run of 3 with 0x12 gives
                // colours 1, 2, 1.
                put(picture, header, x++, row, colour_at(header, value, i % (8 / header.bits)));
            }
        } else if (value[0] == end_of_picture) {
            return;
        } else if (value[0] == end_of_row) {
            x = 0;
            // This may step past the last row. Only putting a pixel there is an error.
            ++row;
        } else if (value[0] == leap) {
            x += data.number(1);
            row += data.number(1);
        } else {
            const std::uint32_t count = value[0];
            // Unpacked pixels are padded to an even number of bytes: 5 of 8 bits take (40 + 15) /
            // 16 * 2 = 6.
            const std::uint32_t padded_size = (count * header.bits + 15) / 16 * 2;
            const Bytes pixels = data.take(padded_size);
            for (std::uint32_t i = 0; i < count; ++i)
                put(picture, header, x++, row, colour_at(header, pixels, i));
        }
    }
}

}  // namespace

Picture decode_bmp(Bytes file) {
    const Header header = read_header(file);
    const bool direct = header.bits == 16 || header.bits == 24 || header.bits == 32;
    const bool in_rows = (header.packing == Packing::plain && (direct || header.has_palette())) ||
                         (header.packing == Packing::masks && direct);
    const bool in_runs = (header.packing == Packing::runs_of_8_bits && header.bits == 8) ||
                         (header.packing == Packing::runs_of_4_bits && header.bits == 4);
    // `Packing` can hold whatever number the file gave. Unknown ones fail both tests and end here,
    // so the readers below meet only depths that they can divide by.
    if (!in_rows && !in_runs) throw BadAsset("an unknown kind of BMP");

    // `of_size` refuses absurd sizes before any pixel is read, which also keeps the row size in
    // `read_rows` within 32 bits.
    Picture picture = Picture::of_size(header.width, std::abs(header.height));
    (in_rows ? read_rows : read_runs)(picture, header, reader_at(file, header.pixels_at));
    return picture;
}

}  // namespace engine
