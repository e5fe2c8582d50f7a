/*
 * Checks when drawing becomes visible, by filling rectangles and comparing the lit area of the
 * window before and after a flip.
 */
#include "platform/screen.h"

#include <chrono>

#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/sprites.h"
#include "tests/platform/engine_fixture.h"

namespace {

using namespace std::chrono_literals;
using Screen = EngineTest;
using Clock = std::chrono::steady_clock;

constexpr int white = 0xFFFFFF;

TEST_F(Screen, AFrameShowsAtItsFlipAndTheNextStartsBlack) {
    run([] {
        fill_rect(10, 20, 30, 40, white);
        // Setting the mode must neither show the waiting rectangle nor lose it: it still appears
        // at the flip.
        set_screen_mode(320, 240, 0);
        EXPECT_EQ(lit_area(), "nothing");
        flip_screen();
        EXPECT_EQ(lit_area(), "10,20 30x40");
        flip_screen();
        EXPECT_EQ(lit_area(), "nothing");
    });
}

TEST_F(Screen, AnUncoveredWindowGetsTheLastFrameBack) {
    run([] {
        fill_rect(10, 20, 30, 40, white);
        flip_screen();
        // Drawn but not flipped, so this must not be what comes back.
        fill_rect(0, 0, 320, 240, white);
        SDL_FillRect(SDL_GetVideoSurface(), nullptr, 0);
        SDL_Event uncovered{};
        uncovered.type = SDL_VIDEOEXPOSE;
        SDL_PushEvent(&uncovered);
        for (int i = 0; i < 129; ++i) key_state(key::enter);
        EXPECT_EQ(lit_area(), "10,20 30x40");
    });
}

// Only lower bounds, which hold however busy the machine is.
TEST_F(Screen, FramesNeverHurryEvenAfterAWait) {
    run([] {
        set_frame_rate(50);
        flip_screen();
        const auto start = Clock::now();
        sleep_ms(100);
        for (int i = 0; i < 4; ++i) flip_screen();
        // At 50 frames a second a flip is due every 20 ms. The wait uses up the first one's time,
        // so that flip may come at once; the other three add 60 ms.
        EXPECT_GE(Clock::now() - start, 100ms + 3 * 20ms);
    });
}

}  // namespace
