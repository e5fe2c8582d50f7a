// Takes any bytes for a picture, a strip and a font, and draws whatever comes of them.

#include <zlib.h>

#include "platform/engine/canvas.h"
#include "platform/fonts.h"
#include "platform/sprites.h"
#include "tests/support/scratch.h"

namespace {

/// Makes the checksum of a PNG's header right again. Otherwise no changed size or type would get past it.
void mend_png_header(std::vector<std::uint8_t>& file) {
    constexpr std::size_t header_at = 12;
    constexpr std::size_t checksum_at = 29;
    if (file.size() < checksum_at + 4 || !engine::Reader(file).skip_text("\x89PNG")) return;
    const uLong checksum = crc32(0, &file[header_at], checksum_at - header_at);
    for (std::size_t i = 0; i < 4; ++i)
        file[checksum_at + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder scratch;
    std::vector<std::uint8_t> file(data, data + size);
    mend_png_header(file);
    write_file("picture", {file.begin(), file.end()});

    engine::back_buffer = engine::Canvas(48, 32);
    load_anim_strip("picture", 0, 16, 16);
    draw_sprite(0, -3, -5);
    for (const int frame : {0, 4, 12}) draw_anim_frame(0, frame, 40, 20);
    load_font("picture", 1);
    draw_text("\xFF~\x01", -2, 20, 0);
    return 0;
}
