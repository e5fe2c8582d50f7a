#pragma once

/// Draws everything but the player, without a flip. On the way it lays the level out: it sets `mazewidth`,
/// `mazerows`, `mazeleft` and `mazetop`, and `entrancerow` and `exitrow` if the level marks them.
void drawmain();
