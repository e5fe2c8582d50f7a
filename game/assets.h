#pragma once

/// Fills every slot from the current folder. What does not load stays empty, and the game goes on without it.
void loadthesprites();
