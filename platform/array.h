#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/number.h"
#include "platform/text.h"

namespace engine {
/// The product of the sizes. Throws `std::bad_alloc` for a negative size or a product above `most`.
std::size_t element_count(std::span<const int> sizes, std::size_t most);

/// Where an element lies, the first index running fastest. Out of range, it reports and ends the program.
std::size_t element_offset(std::span<const int> sizes, std::span<const int> indexes);
}  // namespace engine

/// An array whose every access is checked. It holds nothing until it is dimensioned.
template <class Element, std::size_t Rank>
class Array {
public:
    /// The element at these indexes, each truncated. An index out of range ends the program with status 9.
    Element& operator()(auto... index) {
        static_assert(sizeof...(index) == Rank);
        return elements_[engine::element_offset(sizes_, std::array{static_cast<int>(index)...})];
    }

    /// Gives it new sizes and clears every element. A failed allocation ends the program with status 7.
    void dim(auto... size) {
        static_assert(sizeof...(size) == Rank);
        elements_.assign(engine::element_count(std::array{size...}, elements_.max_size()), Element{});
        sizes_ = {size...};
    }

private:
    std::array<int, Rank> sizes_{};
    std::vector<Element> elements_;
};

template <std::size_t Rank>
using NumberArray = Array<Number, Rank>;

template <std::size_t Rank>
using StringArray = Array<String, Rank>;

/// Dimensions an array and fills it with 0.
template <std::size_t Rank>
void dim_number_array(NumberArray<Rank>& array, auto... size) {
    array.dim(size...);
}

/// Dimensions an array and fills it with empty strings.
template <std::size_t Rank>
void dim_string_array(StringArray<Rank>& array, auto... size) {
    array.dim(size...);
}
