#pragma once

/// Walks the player from the screen's edge to the entrance row's first cell, and slams the gate behind him.
/// The level must have been laid out by `drawmain`. It leaves `playercol` and `playerrow` to the caller.
void animateentrance();
