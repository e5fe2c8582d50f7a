/*
 * Follows the engine through a whole life: the screen it opens, the log it keeps, how it ends and
 * what it says when it can't start. Each test sets up the environment, the files or
 * `before_start_up`, calls `run` with a small game, and compares the exit code, the two outputs or
 * the log. Environment variables and signal handlers belong to the process and outlast a run, so
 * the tests that depend on them set them first.
 */
#include <csignal>
#include <cstdlib>
#include <map>

#include "platform/buttons.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "tests/platform/engine_fixture.h"

namespace {

using Engine = EngineTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Engine, OpensACaptioned16BitScreenWithoutAPointer) {
    const Outcome outcome = run([] {
        const SDL_Surface* screen = SDL_GetVideoSurface();
        EXPECT_EQ(std::tuple(screen->w, screen->h, screen->format->BitsPerPixel), std::tuple(320, 240, 16));
        char* caption = nullptr;
        SDL_WM_GetCaption(&caption, nullptr);
        EXPECT_STREQ(caption, "Under test");
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    });
    EXPECT_EQ(outcome.out, "exit\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(Engine, ScalesSharplyUnlessTheUserChoseOtherwise) {
    // Without this, a value from the user's shell or from an earlier run would pass for the user's
    // choice.
    unsetenv("SDL12COMPAT_SCALE_METHOD");
    run([] {});
    EXPECT_STREQ(std::getenv("SDL12COMPAT_SCALE_METHOD"), "nearest");
    setenv("SDL12COMPAT_SCALE_METHOD", "linear", 1);
    run([] {});
    EXPECT_STREQ(std::getenv("SDL12COMPAT_SCALE_METHOD"), "linear");
}

TEST_F(Engine, AQuitExitsWith0WhateverTheStatus) {
    const Outcome outcome = run([] {
        // The failed opening leaves status 3 behind. It is still printed at the end, but a quit
        // that the game asks for exits with 0.
        open_file(1, "missing", for_reading);
        end_program();
    });
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.out, "GLB Error: 3\nexit\n");
}

TEST_F(Engine, AFailureIsForgottenOnceTheGameGoesOn) {
    // Most of these steps find nothing to work on, and still each must clear the status that the
    // failed opening left.
    const std::map<std::string, std::function<void()>> next_steps{
        {"close the file", [] { close_file(1); }},
        {"draw an empty slot", [] { draw_sprite(0, 0, 0); }},
        {"play an empty slot", [] { play_sound(0, 0, 1); }},
        {"flip", flip_screen},
        {"ask for a button", [] { key_state(key::escape); }},
    };
    for (const auto& step : next_steps) {
        const Outcome outcome = run([&] {
            open_file(1, "missing", for_reading);
            step.second();
            end_program();
        });
        EXPECT_EQ(outcome.out, "exit\n") << step.first;
    }
}

TEST_F(Engine, LogsEachStepOfItsStartUpInOrder) {
    run([] {});
    // The first part allows no line break, so the log's own line must be the very first. The other
    // parts fix only the order, and other text may stand between them.
    EXPECT_THAT(read_file(log_file),
                testing::ContainsRegex("^[^\n]*log\n.*screen\n.*buttons\n.*folder.*font 0\n.*sound\n"));
}

TEST_F(Engine, ASignalDuringStartUpEndsTheProgramAtTheFirstFlip) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The default action kills the process, and handlers from an earlier run would hide that.
        // The test can pass only if the engine has put its own in place before it calls
        // `projectsettings`, where the signal is raised.
        std::signal(signal, SIG_DFL);
        before_start_up = [signal] { std::raise(signal); };
        const Outcome outcome = run([] {
            flip_screen();
            FAIL() << "the program went on";
        });
        EXPECT_EQ(std::tuple(outcome.exit_code, outcome.out), std::tuple(0, "exit\n"));
    }
}

TEST_F(Engine, StartsANewLogWhereItsFolderExists) {
    write_file(log_file, "from last time\n");
    write_file("Media/file", "");
    run([] { set_current_dir("Media"); });
    EXPECT_THAT(read_file(log_file), Not(HasSubstr("from last time")));
    EXPECT_THAT(read_file(log_file), testing::ContainsRegex("screen.*Media.*Shut down\n$"));

    // A log that can't be opened is no error: nothing is printed, and the folder is not created.
    log_file = scratch.path() / "nowhere/log.txt";
    EXPECT_EQ(run([] {}).err, "");
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

TEST_F(Engine, WithoutAScreenItSaysSoAndFails) {
    const auto expect_refusal = [this] {
        const Outcome outcome = run([] { FAIL() << "the game ran unseen"; });
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_THAT(outcome.err, IsOneLineStarting("no screen: "));
    };
    // First a driver that SDL doesn't know, then no driver named and no desktop to be found. Both
    // must end before the game starts.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    expect_refusal();

    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    expect_refusal();
}

}  // namespace
