/*
 * Pins down when key events queued in SDL reach `key_state`, and which readings end the program.
 * Inside `run`, a test queues events with `push_key`, brings about a reading and checks the
 * answers. A reading comes with `flip_screen`, or with the 129th query since the last one. What a
 * test expects of the exit is checked after `run` has returned.
 */
#include "platform/buttons.h"

#include <csignal>
#include <map>

#include "platform/screen.h"
#include "tests/platform/engine_fixture.h"

namespace {

using Buttons = EngineTest;

/// Asks as an idle game would, just often enough for one reading, and gives the last answer.
int state_after_idling(int code) {
    for (int i = 0; i < 128; ++i) key_state(code);
    return key_state(code);
}

TEST_F(Buttons, EachKeyHasItsCodeAndNoOther) {
    const std::map<SDLKey, int> codes{{SDLK_ESCAPE, 1},   {SDLK_TAB, 15},       {SDLK_RETURN, 28},
                                      {SDLK_LSHIFT, 42},  {SDLK_RSHIFT, 54},    {SDLK_UP, 200},
                                      {SDLK_PAGEUP, 201}, {SDLK_LEFT, 203},     {SDLK_RIGHT, 205},
                                      {SDLK_DOWN, 208},   {SDLK_PAGEDOWN, 209}, {SDLK_a, -1}};
    // No query can equal the -1 of `SDLK_a`, so for that key all 256 answers must be 0.
    run([&] {
        for (const auto& [pc_key, code] : codes) {
            push_key(pc_key, true);
            flip_screen();
            for (int asked = 0; asked < 256; ++asked)
                EXPECT_EQ(key_state(asked), asked == code ? 1 : 0) << asked;
            // The release stays queued until the next round's flip, which takes it in together
            // with the new press.
            push_key(pc_key, false);
        }
    });
}

TEST_F(Buttons, AreReadAtThe129thQueryAfterAFlip) {
    run([] {
        // These queries must not count after the flip. If they did, the reading would come at the
        // 29th query below, as 100 + 29 = 129.
        for (int i = 0; i < 100; ++i) key_state(key::left);
        flip_screen();
        push_key(SDLK_LEFT, true);
        for (int i = 0; i < 128; ++i) ASSERT_EQ(key_state(key::left), 0);
        EXPECT_EQ(key_state(key::left), 1);
        push_key(SDLK_LEFT, false);
        EXPECT_EQ(state_after_idling(key::left), 0);
    });
}

TEST_F(Buttons, APressThatIsOverIsNotQueued) {
    run([] {
        push_key(SDLK_UP, true);
        push_key(SDLK_UP, false);
        flip_screen();
        EXPECT_EQ(key_state(key::up), 0);

        // Starts the count afresh, so that press and release fall into one reading again, this
        // time one brought about by queries.
        flip_screen();
        push_key(SDLK_UP, true);
        push_key(SDLK_UP, false);
        EXPECT_EQ(state_after_idling(key::up), 0);
    });
}

TEST_F(Buttons, BothVolumeButtonsReadAsEscapeAndEndAFlip) {
    const Outcome outcome = run([] {
        push_key(SDLK_PAGEUP, true);
        push_key(SDLK_PAGEDOWN, true);
        EXPECT_EQ(state_after_idling(key::escape), 1);
        flip_screen();
        FAIL() << "the flip returned";
    });
    EXPECT_EQ(outcome.exit_code, 0);
}

TEST_F(Buttons, ClosingTheWindowOrASignalEndsTheProgramAtTheNextReading) {
    const std::vector<std::function<void()>> requests{
        [] { std::raise(SIGINT); },
        [] { std::raise(SIGTERM); },
        [] {
            SDL_Event close{};
            close.type = SDL_QUIT;
            SDL_PushEvent(&close);
        },
    };
    const std::vector<std::function<void()>> readings{flip_screen, [] { state_after_idling(key::up); }};
    for (const auto& request : requests) {
        for (const auto& reading : readings) {
            // Tells an end at the reading from one at the request itself, which would leave this
            // false.
            bool asked = false;
            const Outcome outcome = run([&] {
                flip_screen();
                request();
                asked = true;
                reading();
                FAIL() << "the program went on";
            });
            EXPECT_EQ(std::tuple(asked, outcome.exit_code, outcome.out), std::tuple(true, 0, "exit\n"));
        }
    }
}

}  // namespace
