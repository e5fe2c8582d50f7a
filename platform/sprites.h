#pragma once

#include "platform/text.h"

/// Fills a slot from a picture file, in which (255, 0, 128) is transparent. If it cannot, it complains and
/// leaves the slot empty.
void load_sprite(const String& file, int slot);

/// As `load_sprite`, and cuts the picture into frames: left to right, then top to bottom.
void load_anim_strip(const String& file, int slot, int frame_width, int frame_height);

/// Draws a slot's whole picture with its top left corner at (x, y), clipped. An empty slot draws nothing.
void draw_sprite(int slot, int x, int y);

/// Draws one frame of a strip in the same way. A frame that the strip lacks draws nothing.
void draw_anim_frame(int slot, int frame, int x, int y);

/// Fills a rectangle, clipped, with the colour 0x00BBGGRR.
void fill_rect(int x, int y, int width, int height, int colour);
