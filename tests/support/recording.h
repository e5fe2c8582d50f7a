#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tests/support/scratch.h"

using Samples = std::vector<std::int16_t>;

/// A file taken as bare 16-bit samples, which is what SDL's disk audio driver writes.
inline Samples samples_of(const std::filesystem::path& recording) {
    const std::string bytes = read_file(recording);
    Samples samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) std::memcpy(&samples[i], &bytes[2 * i], 2);
    return samples;
}

inline int peak_of(const Samples& samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}
