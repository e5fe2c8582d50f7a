#include "platform/engine/wav.h"

namespace engine {
namespace {

constexpr std::uint32_t most_channels = 8;
constexpr std::uint32_t lowest_rate = 4000;
constexpr std::uint32_t highest_rate = 192000;
constexpr std::uint32_t most_bits = 32;

void check_format(Reader format) {
    format.take(2);  // the encoding, which the mixer judges
    const std::uint32_t channels = format.number(2);
    const std::uint32_t rate = format.number(4);
    format.take(6);  // bytes per second and per block
    const std::uint32_t bits = format.number(2);
    if (channels == 0 || channels > most_channels || rate < lowest_rate || rate > highest_rate || bits == 0 ||
        bits > most_bits) {
        throw BadAsset("the sound's format makes no sense");
    }
}

/// A chunk's size, and then that many bytes.
Bytes take_body(Reader& reader) { return reader.take(reader.number(4)); }

}  // namespace

void check_wav(Bytes file) {
    Reader reader(file);
    if (!reader.skip_text("RIFF")) throw BadAsset("not a WAV sound");
    reader = Reader(take_body(reader));
    if (!reader.skip_text("WAVE")) throw BadAsset("not a WAV sound");

    while (!reader.skip_text("data")) {
        const bool is_format = Reader(reader.take(4)).skip_text("fmt ");
        const Bytes body = take_body(reader);
        if (is_format) check_format(Reader(body));
        reader.take(body.size() % 2);  // chunks start on even bytes
    }
    if (take_body(reader).empty()) throw BadAsset("the sound is empty");
}

}  // namespace engine
