#include "tools/art/formats.h"

#include <png.h>

#include <array>
#include <span>
#include <stdexcept>

#include "tools/bytes.h"

namespace art {
namespace {

constexpr Colour bmp_key{255, 0, 128};
constexpr Colour png_key{0, 0, 0};

/// One byte a pixel, with the palette in the file.
tools::Bytes encode_bmp(const Grid& pixels, const Palette& palette) {
    constexpr std::size_t file_header_size = 14;
    constexpr std::size_t info_header_size = 40;
    constexpr std::size_t colour_size = 4;
    constexpr std::size_t pixels_per_metre = 2835;  // 72 to the inch

    const std::vector<Colour> colours = palette.colours(bmp_key);
    const auto width = static_cast<std::size_t>(pixels.width());
    const auto height = static_cast<std::size_t>(pixels.height());
    const std::size_t row_size = (width + 3) / 4 * 4;
    const std::size_t pixels_at = file_header_size + info_header_size + colours.size() * colour_size;

    tools::Bytes file;
    file.add_text("BM");
    file.add_32(pixels_at + row_size * height);
    file.add_32(0);  // reserved
    file.add_32(pixels_at);

    file.add_32(info_header_size);
    file.add_32(width);
    file.add_32(height);
    file.add_16(1);  // planes
    file.add_16(8);  // bits a pixel
    file.add_32(0);  // not compressed
    file.add_32(row_size * height);
    file.add_32(pixels_per_metre);
    file.add_32(pixels_per_metre);
    file.add_32(colours.size());
    file.add_32(0);  // every colour matters

    for (const Colour& colour : colours) {
        file.add_8(colour.blue);
        file.add_8(colour.green);
        file.add_8(colour.red);
        file.add_8(0);
    }
    for (std::size_t y = height; y-- > 0;) {  // the bottom row comes first
        for (const char letter : pixels.rows()[y]) file.add_8(palette.index_of(letter));
        for (std::size_t x = width; x < row_size; ++x) file.add_8(0);
    }
    return file;
}

/// A zlib stream that stores each row as it is, in a block of its own. It is made here because the bytes that
/// zlib makes of the same pixels vary from one build of it to the next.
tools::Bytes stored_rows(const Grid& pixels, const Palette& palette) {
    constexpr std::uint32_t adler_modulus = 65521;
    tools::Bytes stream;
    std::uint32_t sum = 1;
    std::uint32_t sum_of_sums = 0;
    const auto store = [&](std::uint8_t byte) {
        stream.add_8(byte);
        sum = (sum + byte) % adler_modulus;
        sum_of_sums = (sum_of_sums + sum) % adler_modulus;
    };

    stream.add_text("\x78\x01");  // deflate, with the usual window
    for (const std::string& row : pixels.rows()) {
        const bool is_last = &row == &pixels.rows().back();
        const std::size_t block_size = 1 + row.size();
        stream.add_8(is_last ? 1 : 0);
        stream.add_16(block_size);
        stream.add_16(~block_size);
        store(PNG_FILTER_VALUE_NONE);
        for (const char letter : row) store(palette.index_of(letter));
    }
    for (const std::uint32_t byte : {sum_of_sums >> 8U, sum_of_sums, sum >> 8U, sum}) stream.add_8(byte);
    return stream;
}

void append(png_structp png, png_bytep data, std::size_t size) {
    auto& file = *static_cast<tools::Bytes*>(png_get_io_ptr(png));
    for (const png_byte byte : std::span(data, size)) file.add_8(byte);
}

/// False if libpng gave up. It does so by a long jump, so nothing in here may need a destructor.
bool write_chunks(png_structp png, png_infop info, const Grid& pixels, std::span<const png_color> colours,
                  std::span<const png_byte> stream) {
    static constexpr std::array<png_byte, 4> data_chunk{'I', 'D', 'A', 'T'};
    static constexpr std::array<png_byte, 4> end_chunk{'I', 'E', 'N', 'D'};
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()),
                 static_cast<png_uint_32>(pixels.height()), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_write_info(png, info);
    png_write_chunk(png, data_chunk.data(), stream.data(), stream.size());
    png_write_chunk(png, end_chunk.data(), nullptr, 0);
    return true;
}

tools::Bytes encode_png(const Grid& pixels, const Palette& palette) {
    std::vector<png_color> colours;
    for (const Colour& colour : palette.colours(png_key))
        colours.push_back({colour.red, colour.green, colour.blue});
    const tools::Bytes stream = stored_rows(pixels, palette);

    tools::Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append, nullptr);
    const bool written = info != nullptr && write_chunks(png, info, pixels, colours, stream.all());
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("libpng could not make a PNG");
    return file;
}

}  // namespace

void save(const Grid& pixels, const Palette& palette, const std::filesystem::path& path) {
    if (path.extension() == ".bmp") return encode_bmp(pixels, palette).save(path);
    if (path.extension() == ".png") return encode_png(pixels, palette).save(path);
    throw std::runtime_error(path.filename().string() + " is neither a .bmp nor a .png");
}

}  // namespace art
