#pragma once

/// Runs the player out of the exit and has him jump for joy under a cheer. Then it adds one to `level`.
void bouncy();
