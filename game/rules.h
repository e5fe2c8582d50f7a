#pragma once

#include "game/direction.h"

/// Whether the player can walk or jump this way: the next cell is on the board, and empty.
bool canstep(Direction way);

/// Whether he can push left or right: the next cell holds a block, and the row's last cell that way is empty.
bool canpush(Direction way);

/// Whether he stands in the last cell of the exit row.
bool onexitcell();
