#pragma once

#include <string>

/// A string of bytes, any bytes. Positions count from 0.
using String = std::string;

/// As a count for `substring`: everything from the start on.
inline constexpr int to_the_end = -1;

/// Up to `count` bytes from `start`; a negative count runs to the end, and a start outside gives "".
String substring(const String& text, int start, int count);

/// The number of bytes.
inline int length(const String& text) { return static_cast<int>(text.size()); }

/// Comparisons go byte for byte.
inline bool string_equal(const String& a, const String& b) { return a == b; }
inline bool string_equal_cstr(const String& a, const char* b) { return a == std::string_view(b); }
inline bool string_not_equal(const String& a, const String& b) { return a != b; }

/// Strings are values: every result is a copy of its own.
inline String string_from_cstr(const char* text) { return text; }
inline void string_assign(String& target, const String& text) { target = text; }
inline String concat_string_string(const String& a, const String& b) { return a + b; }
inline String concat_string_cstr(const String& a, const char* b) { return a + b; }
