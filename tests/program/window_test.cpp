// The built program in a real window, under real keys.
//
// No step depends on timing. A key is either held until a wall stops the player, or tapped until the screen
// answers: the game drops a tap that comes while it is busy.

#include <gmock/gmock.h>

#include <thread>

#include "tests/program/desk.h"
#include "tests/support/media.h"
#include "tests/support/recording.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Sight = std::function<bool(const Screenshot&)>;

constexpr int tile = 16;

// Loads the image once and keeps it in the returned function, which may be asked many times while
// waiting. Column and row count tiles: (7, 6) is the game's pixel (112, 96).
Sight picture(const std::string& file, int column = 0, int row = 0) {
    return [image = shipped_image(file), column, row](const Screenshot& screen) {
        return screen.shows(image, {0, 0, image.width, image.height}, column * tile, row * tile);
    };
}

// Holds only while the tile shows still0.bmp, so a player drawn with another picture is not taken
// to have arrived.
Sight standing_at(int column, int row) { return picture("still0.bmp", column, row); }

// Both are characters of the font, '9' and not 9. They must stand in the top row of the same
// screenshot, at x = 112 and x = 288.
Sight status(char level, char lives) {
    return [font = shipped_image("klbfont.png"), level, lives](const Screenshot& screen) {
        return screen.shows(font, font.cell(level, tile, tile), 7 * tile, 0) &&
               screen.shows(font, font.cell(lives, tile, tile), 18 * tile, 0);
    };
}

// A test calls start() and then alternates keys with sights. The helpers return false instead of
// failing themselves, so that the test can stop at the step that went wrong.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (fs::exists("/mnt/sd")) GTEST_SKIP() << "the program would replace this machine's real log";
    }

    // The variables are added to the inherited environment. The recording is written only with the
    // "disk" driver; the default "dummy" makes no sound.
    void start(const fs::path& program, const char* audio_driver = "dummy") {
        game.emplace(std::vector{program.string()},
                     Process::Environment{{"DISPLAY", desk.name()},
                                          {"SDL_VIDEODRIVER", "x11"},
                                          {"SDL_AUDIODRIVER", audio_driver},
                                          {"SDL_DISKAUDIOFILE", recording},
                                          {"ASAN_OPTIONS", "detect_leaks=0"}});  // the GL drivers leak
    }

    /// Installs the game, and then moves its folder. Gives the folder.
    static fs::path install_and_move() {
        // The prefix is relative, so the copy lands in the scratch folder. After the move, a path
        // fixed at installation would lead nowhere: the game has to find its files from where it
        // is now.
        EXPECT_EQ(Process({CMAKE, "--install", BUILD_DIR, "--prefix", "prefix"}).finish().exit_code, 0);
        fs::rename("prefix/kolbratwiz", "moved here");
        return "moved here";
    }

    // The end of the game also stops the waiting, or a crash would cost the full 90 seconds. The
    // second check turns that case into false.
    bool see(const Sight& sight, std::chrono::seconds time = patience) {
        return eventually([&] { return game->has_ended() || sight(desk.look()); }, time) &&
               !game->has_ended();
    }

    bool hold_until(const char* key, const Sight& sight) {
        desk.hold(key);
        const bool seen = see(sight);
        // Released even if the sight never came, so that the key does not disturb later steps.
        desk.release(key);
        return seen;
    }

    // A tap gets 3 seconds to show its effect before the next one. The trying goes on until
    // `patience` runs out.
    bool tap_until(const char* key, const Sight& sight) {
        return eventually([&] {
            desk.tap(key);
            return see(sight, 3s);
        });
    }

    // The title must be on screen before Return is tapped, and the player must have come to rest
    // at (7, 6) before a test moves him.
    bool begin_level_1() {
        return see(picture("title.bmp")) && tap_until("Return", status('1', '9')) && see(standing_at(7, 6));
    }

    bool push_the_first_row() { return hold_until("Right", standing_at(11, 6)); }

    Outcome quit() {
        // Held rather than tapped, since a tap could be dropped while the game is busy.
        desk.hold("Escape");
        return game->finish();
    }

    // The order of these members matters. The folder comes first, because the desk's server and
    // the game write their output into the working directory. On the way out the game is stopped
    // first, then the display, and the folder goes last.
    ScratchFolder scratch;
    fs::path recording = scratch.path() / "recording.raw";
    Desk desk;
    std::optional<Process> game;
};

TEST_F(RealWindow, PlaysFromTheLogoToEscThroughALinkInAnotherFolder) {
    fs::create_symlink(KOLBRATWIZ, "link");
    start("./link");
    ASSERT_TRUE(see(picture("plovglass.bmp")));
    ASSERT_TRUE(begin_level_1());
    ASSERT_TRUE(push_the_first_row());
    ASSERT_TRUE(hold_until("Down", standing_at(11, 8)));

    std::this_thread::sleep_for(2s);  // the idle spell
    // A single look without waiting, so a picture that is gone for a moment would be noticed.
    EXPECT_TRUE(standing_at(11, 8)(desk.look()));
    // The game is idle here, so no movement would repaint the window by chance.
    desk.cover_and_uncover();
    ASSERT_TRUE(see(standing_at(11, 8)));

    // Holding Right leads through the exit, with all lives kept. Return then costs one: '9'
    // becomes '8'.
    ASSERT_TRUE(hold_until("Right", status('2', '9')));
    ASSERT_TRUE(tap_until("Return", status('2', '8')));
    ASSERT_TRUE(see(standing_at(6, 5)));
    ASSERT_TRUE(hold_until("Tab", picture("title.bmp")));

    const Outcome outcome = quit();
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.out, "exit\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(RealWindow, AnInstalledCopyReadsItsOwnLevelsAndFailsOnACutFile) {
    const fs::path folder = install_and_move();
    write_file(folder / "Media/originalextended.klb", ";;Title: Cut\n");
    start(folder / "kolbratwiz");
    ASSERT_TRUE(see(picture("title.bmp")));
    desk.hold("Return");

    const Outcome outcome = game->finish();
    EXPECT_EQ(outcome.exit_code, 3);
    EXPECT_EQ(outcome.out, "GLB Error: 3\nexit\n");
    EXPECT_EQ(outcome.err, "originalextended.klb:1: the file ends before the level's top wall\n");
}

class RealSound : public RealWindow {
protected:
    /// The loudest sample of a run with one push in it, and no other sound.
    int peak_of_a_push(bool muted) {
        const fs::path folder = install_and_move();
        // Only the installed copy loses its sounds. What is left in the recording can then be put
        // down to the push.
        fs::remove(folder / "Media/warning.wav");
        fs::remove(folder / "Media/slam2.wav");
        start(folder / "kolbratwiz", "disk");
        EXPECT_TRUE(begin_level_1());
        // Pressed once the level has begun, and kept down during the push.
        if (muted) desk.hold("Next");  // Page Down
        EXPECT_TRUE(push_the_first_row());

        constexpr std::uintmax_t bytes_in_half_a_second = 44100;
        // Sound reaches the file with a delay. Another 44100 bytes after the push give it time to
        // arrive before the game is stopped.
        const std::uintmax_t enough = fs::file_size(recording) + bytes_in_half_a_second;
        EXPECT_TRUE(eventually([&] { return fs::file_size(recording) > enough; }));
        EXPECT_EQ(quit().exit_code, 0);
        return peak_of(samples_of(recording));
    }
};

TEST_F(RealSound, APushIsHeard) { EXPECT_GT(peak_of_a_push(false), 5000); }

// Exactly 0, so a push that is merely quieter fails.
TEST_F(RealSound, AMutedPushIsNot) { EXPECT_EQ(peak_of_a_push(true), 0); }

}  // namespace
