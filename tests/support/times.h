/*
 * Repeats a text; a count of zero or less gives "".
 */
#pragma once

#include <string>

/// `text`, `count` times over.
inline std::string times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}
