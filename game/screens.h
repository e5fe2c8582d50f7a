#pragma once

/// Shows the logo for three seconds.
void showlogo();

/// Shows the title until the player starts a game, or quits.
void title();
