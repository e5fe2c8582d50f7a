#pragma once

#include "platform/text.h"

/// Every number of the game: positions, counters and flags alike.
using Number = float;

/// Truncates toward zero, for wherever a slot, a pixel or an index is wanted.
constexpr int whole(Number number) { return static_cast<int>(number); }

/// The remainder of `a` by `b`, which must not be 0.
constexpr int int_modulo(int a, int b) { return a % b; }

/// The shortest decimal text that reads back as `number`: "12", never "12.0".
String number_to_text(Number number);
