/*
 * Builds BMP, PNG and WAV files as byte strings, so that tests need no files of their own. Numbers
 * go through `little_endian` and `bytes_of`, and sizes through `size_of`. The BMP and WAV headers
 * are put together by hand, while libpng writes the PNG. The painted variants ask a function for
 * each pixel, lay out the rows as the format wants them and hand the result to `bmp` or `png`. A
 * recipe's data is taken as it is, so the caller must match it to the width, height and depth.
 */
#include "tests/platform/samples.h"

#include <png.h>

namespace {

std::string size_of(const std::string& bytes, int extra = 0) {
    return little_endian(std::ssize(bytes) + extra, 4);
}

// libpng calls this for each piece of output; the pointer it keeps is the string given to
// `png_set_write_fn`.
void append(png_structp writer, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

std::string little_endian(std::int64_t value, int size) {
    std::string bytes;
    // Negative numbers come out in two's complement: -2 in four bytes is FE FF FF FF. The size may
    // be at most 8, the width of the value.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string bytes_of(const std::vector<int>& values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

std::string bmp(const BmpRecipe& recipe) {
    // Beyond 8 bits the table holds masks, which must not be counted as colours.
    const std::int64_t colours = recipe.bits <= 8 ? std::ssize(recipe.table) / 4 : 0;
    // Writing the colour count in 8 bytes also fills the field after it, the number of important
    // colours, with 0. The 12 zero bytes stand for the data size and the two resolutions.
    const std::string header = little_endian(40, 4) + little_endian(recipe.width, 4) +
                               little_endian(recipe.height, 4) + little_endian(1, 2) +
                               little_endian(recipe.bits, 2) + little_endian(recipe.packing, 4) +
                               std::string(12, '\0') + little_endian(colours, 8) + recipe.table;
    // The 14 is the length of the file header in front. With a palette of two colours, the pixels
    // start at 14 + 40 + 8 = 62.
    return "BM" + size_of(header + recipe.data, 14) + little_endian(0, 4) + size_of(header, 14) + header +
           recipe.data;
}

std::string png(const PngRecipe& recipe) {
    std::string file;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // The flush function does nothing but must be given: for a null one libpng uses its own, which
    // takes the string for a `FILE`.
    png_set_write_fn(writer, &file, append, [](png_structp) {});
    png_set_IHDR(writer, info, static_cast<png_uint_32>(recipe.width),
                 static_cast<png_uint_32>(recipe.height), recipe.depth, recipe.type,
                 recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!recipe.palette.empty()) {
        png_set_PLTE(writer, info, reinterpret_cast<png_const_colorp>(recipe.palette.data()),
                     static_cast<int>(recipe.palette.size() / 3));
    }
    // libpng wants pointers to bytes that it may change, hence the copy. It keeps only the
    // pointers, so `data` and `rows` must live until the file is written.
    std::vector<png_byte> data(recipe.data.begin(), recipe.data.end());
    std::vector<png_bytep> rows;
    // The row length follows from width, depth and type, so it is known only after `png_set_IHDR`.
    // The data must be made of whole rows.
    for (std::size_t at = 0; at < data.size(); at += png_get_rowbytes(writer, info))
        rows.push_back(&data[at]);
    png_set_rows(writer, info, rows.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return file;
}

std::string painted_bmp(int width, int height, const Paint& paint) {
    std::string data;
    // Bottom row first, blue before red. Each row starts at a multiple of four, so padding the
    // total pads the row: 9 bytes for three pixels become 12.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            data += bytes_of({paint(x, y).blue, paint(x, y).green, paint(x, y).red});
        while (data.size() % 4 != 0) data += '\0';
    }
    return bmp({.width = width, .height = height, .data = data});
}

std::string painted_png(int width, int height, const Paint& paint) {
    std::string data;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            data += bytes_of({paint(x, y).red, paint(x, y).green, paint(x, y).blue});
    }
    return png({.width = width, .height = height, .type = PNG_COLOR_TYPE_RGB, .data = data});
}

std::string steady_wav(int samples, int level) {
    std::string data;
    for (int i = 0; i < samples; ++i) data += little_endian(level, 2);
    // Uncompressed samples, one channel, the rate, 22050 * 2 = 44100 bytes a second, 2 bytes per
    // sample and 16 bits.
    const std::string format = little_endian(1, 2) + little_endian(1, 2) + little_endian(22050, 4) +
                               little_endian(44100, 4) + little_endian(2, 2) + little_endian(16, 2);
    const std::string body = "WAVEfmt " + size_of(format) + format + "data" + size_of(data) + data;
    return "RIFF" + size_of(body) + body;
}

std::string patched(std::string file, std::size_t offset, std::int64_t value, int size) {
    // As many bytes go in as come out, so everything behind them keeps its offset.
    return file.replace(offset, static_cast<std::size_t>(size), little_endian(value, size));
}
