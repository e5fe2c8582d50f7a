#pragma once

#include <algorithm>

#include "platform/text.h"

// A row of a maze is a string: a border character, a character for each cell, and a border character.
// Nothing checks a level's rows, so these make do with a row of any length.

namespace mark {
inline constexpr const char* block = "$";
inline constexpr const char* empty = " ";
inline constexpr const char* entrance = "+";  ///< as the left border
inline constexpr const char* exit = "*";      ///< as the right border
}  // namespace mark

inline String leftborder(const String& row) { return substring(row, 0, 1); }
inline String rightborder(const String& row) {
    return substring(row, std::max(length(row) - 1, 0), to_the_end);
}

/// Up to `count` cells from column `first` on.
inline String cells(const String& row, int first, int count) { return substring(row, first + 1, count); }

/// Whether a cell holds this mark. A cell that the row lacks holds none, not even `mark::empty`.
inline bool holds(const String& row, int column, const char* what) {
    return string_equal_cstr(cells(row, column, 1), what);
}
