#pragma once

#include "platform/text.h"

/// What the engine needs to know before it starts.
struct ProjectSettings {
    int screen_width = 0;
    int screen_height = 0;
    int fullscreen = 0;  ///< 1 for the whole display, 0 for a window
    int frame_rate = 0;
    int screen_option = 0;    ///< only 0 is supported
    int debug_mode = 0;       ///< only 0 is supported
    int input_grab = 0;       ///< only 0 is supported
    String application_name;  ///< the window's caption
};

inline ProjectSettings project;

/// Defined by the game: fills in `project`. Runs before the engine starts.
void projectsettings();

/// Defined by the game: everything else. Runs in the program's own folder, with screen and sound open.
void mainprogram();

/// Shuts the engine down and exits with code 0.
[[noreturn]] void end_program();

/// Tells whoever started the program what is wrong with a file or a device, in one line on stderr.
void complain(const String& subject, const String& problem);
