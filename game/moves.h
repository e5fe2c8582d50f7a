#pragma once

// Each takes the player one cell on, and returns once he is shown standing there. Ask `canstep` first.

void walktotheright();
void walktotheleft();
void jumpup();
void jumpdown();
