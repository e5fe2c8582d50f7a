#pragma once

#include "platform/number.h"
#include "platform/text.h"

/// Fills a slot from a WAV file. If it cannot, it complains and leaves the slot empty.
void load_sound(const String& file, int slot, int unused);

/// Starts a sound on a free channel, at a volume from 0 to 1, and returns at once. `pan` is ignored.
void play_sound(int slot, int pan, Number volume);
