#pragma once

#include "platform/engine/picture.h"

namespace engine {

/// The font that needs no file: printable ASCII, white on black, in 16 by 8 cells of 8 by 8 pixels.
Picture builtin_font();

}  // namespace engine
