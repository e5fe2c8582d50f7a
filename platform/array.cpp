/*
 * Does the size and index arithmetic for arrays of whatever rank: `element_count` gives the length
 * to allocate, and `element_offset` turns checked indexes into a place in that one flat block.
 */
#include "platform/array.h"

#include <iostream>
#include <new>

#include "platform/engine/status.h"

namespace engine {
namespace {

void print_line(const char* label, std::span<const int> values) {
    std::cout << label;
    for (const int value : values) std::cout << '[' << value << ']';
    std::cout << '\n';
}

}  // namespace

std::size_t element_count(std::span<const int> sizes, std::size_t most) {
    std::size_t count = 1;
    for (const int size : sizes) {
        const auto factor = static_cast<std::size_t>(size);
        // Dividing `most` keeps the test itself from overflowing. A size of 0 skips the division
        // and makes the count 0.
        if (size < 0 || (size > 0 && count > most / factor)) throw std::bad_alloc();
        count *= factor;
    }
    return count;
}

std::size_t element_offset(std::span<const int> sizes, std::span<const int> indexes) {
    std::size_t offset = 0;
    for (std::size_t i = sizes.size(); i-- > 0;) {
        if (indexes[i] < 0 || indexes[i] >= sizes[i]) {
            print_line("bounds: ", sizes);
            print_line("access: ", indexes);
            end_with(Status::out_of_bounds);
        }
        // With sizes 3 and 4, indexes (2, 1) give 0 * 4 + 1 = 1, then 1 * 3 + 2 = 5.
        offset = offset * static_cast<std::size_t>(sizes[i]) + static_cast<std::size_t>(indexes[i]);
    }
    return offset;
}

}  // namespace engine
