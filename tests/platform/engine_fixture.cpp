/*
 * Stands in for the game: it defines the `projectsettings` and `mainprogram` that the engine
 * calls, and passes both on to whatever the running test supplied. `EngineTest::run` stores the
 * test's two functions in globals, because the engine's entry points take no arguments, then runs
 * the engine once and returns its outcome. The remaining helpers read SDL's screen surface and
 * feed its event queue, so they need a started engine.
 */
#include "tests/platform/engine_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/engine/engine.h"
#include "platform/program.h"

namespace {

// Set anew by each `run`, and left in place after it.
std::function<void()> current_game;
std::function<void()> current_prelude;

}  // namespace

// SDL's compatibility library never frees its own screen surface, and on a desktop SDL leaves a D-Bus buffer
// behind. Only the slow unwinder sees far enough into the libraries to tell those leaks from ours.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:SDL_SetVideoMode\nleak:libdbus-1.so"; }
// NOLINTEND(bugprone-reserved-identifier)

void projectsettings() {
    project.screen_width = 320;
    project.screen_height = 240;
    project.frame_rate = 1000;
    project.application_name = "Under test";
    // Comes last, so that a test's prelude can still change the settings above.
    current_prelude();
}

void mainprogram() { current_game(); }

EngineTest::EngineTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Outcome EngineTest::run(const std::function<void()>& game) {
    current_prelude = before_start_up;
    current_game = [this, game] {
        // Done here and not before the start-up, which deals with the current folder itself.
        std::filesystem::current_path(scratch.path());
        game();
    };
    Outcome outcome = outcome_of([this] { return engine::run(log_file); });
    // The game may have moved to another folder; relative names in the test's later checks need
    // this one.
    std::filesystem::current_path(scratch.path());
    return outcome;
}

engine::Pixel screen_pixel(int x, int y) {
    const SDL_Surface* screen = SDL_GetVideoSurface();
    // The pitch counts bytes and may include padding, so a row can't be taken as width times pixel
    // size. Both coordinates must lie on the screen.
    const int offset = y * screen->pitch + x * screen->format->BytesPerPixel;
    engine::Pixel pixel = 0;
    std::memcpy(&pixel, static_cast<const char*>(screen->pixels) + offset, sizeof pixel);
    return pixel;
}

std::string lit_area() {
    const SDL_Surface* screen = SDL_GetVideoSurface();
    int left = screen->w;
    int top = screen->h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < screen->h; ++y) {
        for (int x = 0; x < screen->w; ++x) {
            if (screen_pixel(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // Right and bottom are one past the last lit pixel. Lit pixels at 3,0 and 11,7 give
            // "3,0 9x8", and a right edge of 0 can only mean that none was lit.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) return "nothing";
    return (testing::Message() << left << ',' << top << ' ' << right - left << 'x' << bottom - top)
        .GetString();
}

void push_key(SDLKey key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}
