#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <new>

#include "platform/engine/picture.h"

namespace engine {
namespace {

constexpr std::size_t bytes_per_pixel = 6;  // red, green and blue at 16 bits, the high byte first

/// libpng's state for one file.
class Decoder {
public:
    explicit Decoder(Bytes file) : rest_(file) {
        if (info == nullptr) throw std::bad_alloc();
        png_set_read_fn(png, &rest_, feed);
    }
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Runs calls into libpng, which fails by a long jump: `calls` must hold nothing that needs destroying.
    void guard(auto calls) const {
        if (setjmp(png_jmpbuf(png)) != 0) throw BadAsset("the PNG is cut short or corrupt");
        calls();
    }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info = png_create_info_struct(png);

private:
    static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    static void feed(png_structp png, png_bytep target, std::size_t count) {
        Bytes& rest = *static_cast<Bytes*>(png_get_io_ptr(png));
        if (count > rest.size()) png_error(png, "cut short");
        std::copy_n(rest.begin(), count, target);
        rest = rest.subspan(count);
    }

    Bytes rest_;
};

/// From 16 bits to 8, rounding up so that only true black becomes black.
std::uint8_t channel(const png_byte* sample) {
    return static_cast<std::uint8_t>((sample[0] * 256 + sample[1] + 256) / 257);
}

}  // namespace

Picture decode_png(Bytes file) {
    const Decoder decoder(file);
    auto* const png = decoder.png;
    auto* const info = decoder.info;

    decoder.guard([=] { png_read_info(png, info); });
    Picture picture = Picture::of_size(png_get_image_width(png, info), png_get_image_height(png, info));

    std::vector<png_byte> samples(picture.colours.size() * bytes_per_pixel);
    const std::size_t row_size = static_cast<std::size_t>(picture.width) * bytes_per_pixel;
    std::vector<png_bytep> rows;
    for (std::size_t start = 0; start < samples.size(); start += row_size) rows.push_back(&samples[start]);

    // No gamma is applied: the colours must stay exactly the file's.
    decoder.guard([&] {
        png_set_expand_16(png);
        png_set_gray_to_rgb(png);
        png_set_strip_alpha(png);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    });

    const png_byte* sample = samples.data();
    for (Colour& colour : picture.colours) {
        colour = {channel(sample), channel(sample + 2), channel(sample + 4)};
        sample += bytes_per_pixel;
    }
    return picture;
}

}  // namespace engine
