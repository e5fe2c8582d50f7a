#pragma once

/// Gives the screen this size, over the whole display if `fullscreen` is 1. The same mode again is no change.
void set_screen_mode(int width, int height, int fullscreen);

/// Sets the most flips that there may be in a second.
void set_frame_rate(int frames_per_second);

/// Waits out the frame period, shows the back buffer, clears it to black and reads the buttons.
void flip_screen();
