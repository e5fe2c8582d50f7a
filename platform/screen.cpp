#include "platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/canvas.h"
#include "platform/engine/quiet.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"
#include "platform/program.h"

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int bits_per_pixel = 16;

/// How late a sleep may wake. The end of a frame period is waited out awake, or 60 frames would become 58.
constexpr auto oversleep = 600us;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

struct Mode {
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const Mode&) const = default;
};

struct Screen {
    Mode mode;
    SDL_Surface* surface = nullptr;                             ///< owned by SDL
    std::vector<engine::Pixel> last_frame;                      ///< kept for repainting
    std::unique_ptr<SDL_Surface, FreeSurface> last_frame_view;  ///< `last_frame`, as SDL can blit it
};

Screen screen;
Clock::duration frame_period;
Clock::time_point last_shown;

/// Without a display, SDL may settle for a driver that shows nothing, and the game would run unseen for ever.
bool driver_is_invisible_unasked() {
    String name(64, '\0');
    if (SDL_VideoDriverName(name.data(), length(name)) == nullptr) return true;
    // NOLINTNEXTLINE(readability-redundant-string-cstr): the name ends at its first NUL
    const std::string_view driver = name.c_str();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && strcasestr(asked, name.c_str()) != nullptr) return false;
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void start_video() {
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", /*overwrite=*/0);
    const engine::QuietStderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw engine::NoScreen(SDL_GetError());
    if (driver_is_invisible_unasked()) throw engine::NoScreen("no display was found to show the game on");
}

/// The compatibility library leaves it to the window manager to stretch its window over the display. Where
/// there is none, the window keeps the size that it was made with, so it is made as large as the display.
void cover_the_display() {
    const SDL_VideoInfo* display = SDL_GetVideoInfo();
    if (display == nullptr || display->current_w == 0) return;
    SDL_SetVideoMode(display->current_w, display->current_h, bits_per_pixel, SDL_DOUBLEBUF | SDL_FULLSCREEN);
}

void wait_out_the_frame() {
    const Clock::time_point due = last_shown + frame_period;
    std::this_thread::sleep_until(due - oversleep);
    while (Clock::now() < due) {
    }
    last_shown = Clock::now();
}

void copy_last_frame() { SDL_BlitSurface(screen.last_frame_view.get(), nullptr, screen.surface, nullptr); }

}  // namespace

void set_screen_mode(int width, int height, int fullscreen) {
    engine::clear_status();
    const Mode mode{width, height, fullscreen == 1};
    if (mode == screen.mode) return;

    const Uint32 flags = SDL_DOUBLEBUF | (mode.fullscreen ? SDL_FULLSCREEN : Uint32{0});
    screen.surface = SDL_SetVideoMode(width, height, bits_per_pixel, flags);
    if (screen.surface == nullptr) throw engine::NoScreen(SDL_GetError());
    SDL_ShowCursor(SDL_DISABLE);

    engine::back_buffer = engine::Canvas(width, height);
    screen.last_frame = engine::back_buffer.pixels();
    screen.last_frame_view.reset(SDL_CreateRGBSurfaceFrom(
        screen.last_frame.data(), width, height, bits_per_pixel, width * bits_per_pixel / 8,
        engine::to_pixel({255, 0, 0}), engine::to_pixel({0, 255, 0}), engine::to_pixel({0, 0, 255}), 0));
    if (!screen.last_frame_view) throw engine::NoScreen(SDL_GetError());
    screen.mode = mode;
    engine::repaint_screen();  // a new surface may hold anything
}

void set_frame_rate(int frames_per_second) {
    engine::clear_status();
    frame_period = Clock::duration(1s) / std::max(frames_per_second, 1);
}

void flip_screen() {
    engine::clear_status();
    wait_out_the_frame();
    engine::finish_frame();
    SDL_Flip(screen.surface);
    engine::read_buttons_after_flip();
}

void engine::open_screen() {
    start_video();
    SDL_WM_SetCaption(project.application_name.c_str(), project.application_name.c_str());
    if (project.fullscreen == 1) cover_the_display();
    set_screen_mode(project.screen_width, project.screen_height, project.fullscreen);
    set_frame_rate(project.frame_rate);
}

void engine::close_screen() { screen = {}; }

void engine::finish_frame() {
    std::ranges::copy(back_buffer.pixels(), screen.last_frame.begin());
    back_buffer.clear();
    copy_last_frame();
}

void engine::repaint_screen() {
    copy_last_frame();
    SDL_Flip(screen.surface);
}
