/*
 * Gives the engine its screen size, mode and frame rate twice over, as project settings and as
 * direct calls, both from the same constants so that they agree.
 */
#include "game/settings.h"

#include "game/grid.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace {

constexpr int fullscreen = 1;
constexpr int frame_rate = 60;

}  // namespace

void projectsettings() {
    project.screen_width = screen_width;
    project.screen_height = screen_height;
    project.fullscreen = fullscreen;
    project.frame_rate = frame_rate;
    project.screen_option = 0;
    project.debug_mode = 0;
    project.input_grab = 0;
    string_assign(project.application_name, "KolbratWiz");
}

void setupscreen() {
    set_screen_mode(screen_width, screen_height, fullscreen);
    set_frame_rate(frame_rate);
}
