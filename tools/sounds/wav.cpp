/*
 * Lays out samples as a WAV file in memory, working out the sizes first because the headers that
 * hold them precede the data.
 */
#include "tools/sounds/wav.h"

#include <cmath>

namespace sounds {

tools::Bytes encode_wav(const Sound& sound) {
    constexpr std::size_t sample_size = 2;
    constexpr std::size_t format_size = 16;
    // 4 for "WAVE", 8 + 16 for the format chunk, 8 for the data chunk's tag and size.
    constexpr std::size_t headers_size = 36;  // from "WAVE" up to the first sample
    constexpr double full_scale = 32767;
    const std::size_t data_size = sound.size() * sample_size;

    tools::Bytes file;
    file.add_text("RIFF");
    file.add_32(headers_size + data_size);
    file.add_text("WAVE");

    file.add_text("fmt ");
    file.add_32(format_size);
    file.add_16(1);  // plain PCM
    file.add_16(1);  // channels
    file.add_32(sample_rate);
    file.add_32(sample_rate * sample_size);
    file.add_16(sample_size);
    file.add_16(sample_size * 8);

    file.add_text("data");
    file.add_32(data_size);
    // Samples must lie within -1 to 1, or the cast wraps; -1 becomes -32767, stored as 0x8001.
    for (const double sample : sound)
        file.add_16(static_cast<std::uint16_t>(std::lround(sample * full_scale)));
    return file;
}

}  // namespace sounds
