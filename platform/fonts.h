#pragma once

#include "platform/number.h"
#include "platform/text.h"

/// Makes a slot the current font and fills it from a picture of 16 columns of cells, in which black is
/// transparent: 8 rows, or 16 if it is taller than wide. If it cannot, it complains and leaves the slot
/// empty.
void load_font(const String& file, int slot);

/// Makes a slot the current font. An empty slot stands for the built-in font of 8 by 8 cells.
void set_font(int slot);

/// Draws one cell for each byte, from (x, y) rightwards, clipped. A byte that the font lacks leaves a gap.
void draw_text(const String& text, Number x, Number y, int unused);
