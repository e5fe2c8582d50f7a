#include "platform/number.h"

#include <array>
#include <charconv>

String number_to_text(Number number) {
    std::array<char, 64> digits{};  // room for any float without an exponent
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}
