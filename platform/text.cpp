/*
 * Cuts a piece out of a string, checking the start first because `substr` throws beyond the end.
 */
#include "platform/text.h"

String substring(const String& text, int start, int count) {
    if (start < 0 || start >= length(text)) return {};
    return text.substr(static_cast<std::size_t>(start),
                       count < 0 ? String::npos : static_cast<std::size_t>(count));
}
