/*
 * Plays small WAV files through SDL_mixer and judges the result by what can be observed: the
 * samples that SDL's disk driver writes, the number of busy channels, and the lines on stderr. The
 * audio driver is chosen through environment variables, so a test sets them before it calls run().
 * Inside, a file is loaded into slot 12 and then played from there.
 */
#include "platform/sound.h"

#include <SDL_mixer.h>

#include <climits>
#include <cstdlib>
#include <map>

#include "platform/clock.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/samples.h"
#include "tests/support/recording.h"

namespace {

using Sound = EngineTest;

constexpr int all_channels = -1;
constexpr int a_minute = 60 * 22050;

TEST_F(Sound, PlaysAtTheVolumeAskedFor) {
    write_file("steady.wav", steady_wav(2000, 16000));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (scratch.path() / "heard").c_str(), 1);
    const auto peak_at = [this](Number volume) {
        run([volume] {
            load_sound("steady.wav", 12, 0);
            play_sound(12, 0, volume);
            while (Mix_Playing(all_channels) > 0) sleep_ms(10);
        });
        return peak_of(samples_of("heard"));
    };
    const int full = peak_at(1);
    EXPECT_NEAR(full, 16000, 2000);  // resampling overshoots at the edges
    // Doubling the half-volume peak doubles its rounding error too, hence a small tolerance
    // instead of equality.
    EXPECT_NEAR(2 * peak_at(0.5f), full, 4);
    EXPECT_EQ(peak_at(0), 0);
}

TEST_F(Sound, SoundsOverlapUntilNoChannelIsFree) {
    write_file("long.wav", steady_wav(a_minute, 100));
    run([] {
        load_sound("long.wav", 12, 0);
        play_sound(12, 0, 1);
        play_sound(12, 0, 1);
        EXPECT_EQ(Mix_Playing(all_channels), 2);
        for (int i = 0; i < 20; ++i) play_sound(12, 0, 0);
        // A volume of -1 only asks. Channel 0 still has the full volume of the first play, so the
        // silent plays that found no free channel did not take it over.
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    });
}

TEST_F(Sound, ABadFileIsNamedAndEmptiesItsSlot) {
    const std::string good = steady_wav(22050, 100);
    // The patched offsets are those of the standard WAV header: format at 20, channel count at 22,
    // sample rate at 24, data length at 40.
    const std::map<std::string, std::string> files{
        {"empty", ""},
        {"text", "this is no sound at all"},
        {"cut", good.substr(0, 1000)},
        {"unknown-encoding", patched(good, 20, 99, 2)},
        {"no-channels", patched(good, 22, 0, 2)},
        {"absurd-rate", patched(good, 24, 1, 4)},
        {"absurd-length", patched(good, 40, INT_MAX, 4)},
    };
    write_file("good", good);
    for (const auto& file : files) {
        write_file(file.first, file.second);
        const Outcome outcome = run([&] {
            // Fills the slot first. If the failed load left it alone, the good sound would play
            // and one channel would be busy.
            load_sound("good", 12, 0);
            load_sound(file.first, 12, 0);
            play_sound(12, 0, 1);
            EXPECT_EQ(Mix_Playing(all_channels), 0);
        });
        EXPECT_THAT(outcome.err, IsOneLineStarting(file.first + ": "));
    }
}

TEST_F(Sound, WithoutADeviceThereIsOneLineAndSilence) {
    write_file("good", steady_wav(100, 100));
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    const Outcome outcome = run([] {
        load_sound("good", 12, 0);
        play_sound(12, 0, 1);
    });
    // The environment outlives this test, and the device name must not reach the next one.
    unsetenv("AUDIODEV");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.err, IsOneLineStarting("no sound: "));
}

}  // namespace
