#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/support/scratch.h"

/// The loudest sample that SDL's disk audio driver has written to a file.
inline int peak_of(const std::filesystem::path& recording) {
    const std::string bytes = read_file(recording);
    int peak = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}
