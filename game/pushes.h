#pragma once

// Each slides the player's whole row one cell on, and him with it. Ask `canpush` first: whatever stands in
// the row's last cell that way is lost.

void pushtotheright();
void pushtotheleft();
