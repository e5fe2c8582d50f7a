// What a frame costs: the fullest board there can be, beside as many bare SDL blits as it has pictures.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "game/assets.h"
#include "game/board.h"
#include "game/grid.h"
#include "game/player.h"
#include "game/state.h"
#include "platform/engine/services.h"
#include "platform/files.h"
#include "platform/program.h"

namespace {

// At 18 columns a maze leaves one of the screen's 20 tiles on each side, so both corridors and the
// gate still have room.
constexpr int columns = 18;
constexpr int cells = columns * most_rows;
constexpr int screen_tiles = screen_columns * screen_rows;
// Eight and eight tiles under the status texts and eighteen under the title, as `drawbars` lays
// them.
constexpr int bar_tiles = 34;
// Two labels of six characters, one digit for nine lives and two for the level number make the 15.
constexpr int characters = 15 + columns;  // the status line, and a title that fills its bar
constexpr int corridors_and_gate = 3;

/// Every cell has its floor, and a block or the player.
constexpr int pictures = screen_tiles + bar_tiles + characters + corridors_and_gate + 2 * cells;

// `resetgame` comes before the level is chosen because it zeroes `level` and `gateclosed`.
// `drawmain` comes before `startfromcell` because it sets the `mazeleft` and `mazetop` that place
// the player.
void set_up_the_fullest_board() {
    dimensionarrays();
    resetgame();
    level = most_levels - 1;
    leveltitles(level) = String(columns, 'W');
    levelsize(level, size_in_columns) = columns;
    levelsize(level, size_in_rows) = most_rows;
    for (int row = 0; row < most_rows; ++row) maze(row) = "#" + String(columns, '$') + "#";
    // The entrance border, an empty cell for the player, 17 blocks and the exit border: still 20
    // characters, and in the count the player stands in for the missing block.
    maze(0) = "+ " + String(columns - 1, '$') + "*";
    gateclosed = 1;
    drawmain();
    startfromcell();
}

void whole_frame(benchmark::State& state) {
    while (state.KeepRunning()) {
        drawplayer(strip::walk_right, 0, playerx);
        engine::finish_frame();
    }
}

void bare_blits(benchmark::State& state) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    const SDL_PixelFormat& format = *screen->format;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> tile(
        SDL_CreateRGBSurface(SDL_SWSURFACE, tile_size, tile_size, format.BitsPerPixel, format.Rmask,
                             format.Gmask, format.Bmask, 0),
        SDL_FreeSurface);
    while (state.KeepRunning()) {
        for (int i = 0; i < pictures; ++i) {
            // Wraps round the screen: picture 305 goes to column 5, row 0. It is made anew for
            // each blit because SDL writes the clipped rectangle back into it.
            SDL_Rect place{static_cast<Sint16>(i % screen_columns * tile_size),
                           static_cast<Sint16>(i / screen_columns % screen_rows * tile_size), 0, 0};
            SDL_BlitSurface(tile.get(), nullptr, screen, &place);
        }
    }
}

BENCHMARK(whole_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(bare_blits)->Unit(benchmark::kMicrosecond);

/// The usual table, and under it the one figure that means the same on every machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        times_.emplace(runs.front().run_name.function_name, runs.front().GetAdjustedCPUTime());
    }

    void Finalize() override {
        // A filter on the command line can leave one benchmark out, and `at` would throw for it.
        if (times_.size() < 2) return;
        GetOutputStream() << "A frame takes " << times_.at("whole_frame") / times_.at("bare_blits")
                          << " times as long as " << pictures << " bare blits.\n";
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // A driver already set in the environment wins.
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    projectsettings();
    engine::open_screen();
    set_current_dir(SOURCE_DIR "/Media");
    loadthesprites();
    set_up_the_fullest_board();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    engine::close_screen();
    SDL_Quit();
}
