#pragma once

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

#include "platform/engine/canvas.h"
#include "tests/support/outcome.h"
#include "tests/support/scratch.h"

/// Runs the real engine on SDL's dummy drivers, with a test's own code in place of the game.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// One whole life of the program, with `game` as its `mainprogram` and the scratch folder current.
    Outcome run(const std::function<void()>& game);

    ScratchFolder scratch;
    std::filesystem::path log_file = scratch.path() / "log.txt";
    std::function<void()> before_start_up = [] {};  ///< called from `projectsettings`
};

/// A pixel of SDL's own screen surface.
engine::Pixel screen_pixel(int x, int y);

/// The smallest rectangle around all that is not black on the screen, as "x,y wxh", or "nothing".
std::string lit_area();

/// Queues a key's going down or up, as the keyboard would.
void push_key(SDLKey key, bool down);

/// Matches an output of exactly one line, which begins with `start`.
MATCHER_P(IsOneLineStarting, start, "") { return arg.starts_with(start) && arg.find('\n') == arg.size() - 1; }
