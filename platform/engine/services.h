#pragma once

#include <stdexcept>

// What the services offer the engine and one another. None of it is for the game.
namespace engine {

/// Thrown, with the reason, when there is nowhere to show the game.
struct NoScreen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Opens the screen that `project` describes, or throws `NoScreen`.
void open_screen();
void close_screen();

/// The work of a flip: copies the back buffer to the screen's surface, unshown as yet, and clears it.
void finish_frame();

/// Shows the last frame again, for a window that has been uncovered.
void repaint_screen();

/// Turns Ctrl-C and SIGTERM into requests to quit, which wait for the next reading of the buttons.
void catch_quit_signals();

/// Starts with every button up.
void open_buttons();

/// A flip's reading of the buttons. Ends the program on a request to quit, or on the two quit buttons.
void read_buttons_after_flip();

/// Opens the mixer. Without a sound device it complains, and the game plays silently.
void open_sound();
void close_sound();

void close_files();
void release_sprites();
void release_fonts();

}  // namespace engine
