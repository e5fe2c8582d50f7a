#pragma once

#include "tools/bytes.h"
#include "tools/sounds/synth.h"

namespace sounds {

/// A WAV file of one channel and 16 bits.
tools::Bytes encode_wav(const Sound& sound);

}  // namespace sounds
