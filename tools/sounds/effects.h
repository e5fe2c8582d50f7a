#pragma once

#include "tools/sounds/synth.h"

namespace sounds {

/// The iron gate drops shut behind the player.
Sound slam();
/// A row of stone blocks slides by one cell.
Sound scrape();
/// The player is squashed.
Sound crunch();
/// An alarm bell rings for the start of a game.
Sound warning();

}  // namespace sounds
