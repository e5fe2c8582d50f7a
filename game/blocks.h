#pragma once

/// Draws every block, each row in its own colour. During a push the player's row is `slide` pixels along.
void drawtheblocks();
