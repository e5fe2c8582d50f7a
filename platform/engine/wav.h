#pragma once

#include "platform/engine/asset.h"

namespace engine {

/// Throws `BadAsset` unless this is a whole WAV file with a believable header. The mixer checks neither: it
/// plays what is left of a cut file, and sizes its buffers by whatever the header claims.
void check_wav(Bytes file);

}  // namespace engine
