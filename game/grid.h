#pragma once

#include "platform/number.h"
#include "platform/sprites.h"
#include "platform/text.h"

// The screen as a grid of square tiles.

inline constexpr int tile_size = 16;
inline constexpr int screen_columns = 20;
inline constexpr int screen_rows = 15;
inline constexpr int screen_width = screen_columns * tile_size;
inline constexpr int screen_height = screen_rows * tile_size;

/// Draws an image on one tile.
inline void drawtile(int slot, int column, int row) {
    draw_sprite(slot, column * tile_size, row * tile_size);
}

/// Texts are laid out at one tile to a character, whatever the font.
inline Number textwidth(const String& text) { return static_cast<Number>(length(text) * tile_size); }

/// Where a text starts that stands in the middle of the screen.
inline Number centredx(const String& text) { return (screen_width - textwidth(text)) / 2; }
