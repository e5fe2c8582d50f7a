/*
 * Plays the end of a level: a cheer is chosen, the player runs from his cell to the screen's right
 * edge, then jumps there under the message. `slide` serves first as the extra distance of the run,
 * then as a count of flips.
 */
#include "game/celebration.h"

#include <array>
#include <cmath>

#include "game/grid.h"
#include "game/messagebox.h"
#include "game/player.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace {

constexpr std::array cheers{"Hurray!", "Hurrah!", "Yes!", "Great!", "Yee-hah!", "Yay!"};
constexpr int last_cheer = cheers.size() - 1;
constexpr Number last_tile_x = screen_width - tile_size;
constexpr Number usual_jumps = 3;
constexpr Number final_jumps = 5;
constexpr int applause_ms = 1000;

bool onlastlevel() { return level == numlevels - 1; }

void choosecheer() {
    cheer = static_cast<Number>(random_below(last_cheer));
    string_assign(message, onlastlevel() ? "You are free!!!" : cheers.at(static_cast<std::size_t>(cheer)));
    messagex = centredx(message);
}

// A run is a walk with half a pixel more to each frame, which `slide` gathers.
void runout() {
    startfromcell();
    slide = 0;
    animframe = 0;
    do {
        drawplayer(strip::walk_right, animframe, playerx + slide);
        flip_screen();
        ++playerx;
        slide += 0.5f;
        // Halves are exact in floating point, so this holds at every second frame: the strip moves
        // on once in 3 pixels.
        if (slide == std::trunc(slide)) cycleframes(strip::walk_right, 1);
    } while (playerx + slide < last_tile_x);
    drawplayer(strip::jump, 0, playerx + slide);
    flip_screen();
}

/// Runs through the jumping strip from frame `first`, forwards or backwards, at two flips to a frame.
void halfjump(Number first, Number step) {
    animframe = first;
    while (animframe >= 0 && animframe < strip::jump.frames) {
        drawplayer(strip::jump, animframe, last_tile_x);
        drawmessage();
        flip_screen();
        ++slide;
        if (int_modulo(whole(slide), 2) == 0) animframe += step;
    }
}

void jumpforjoy() {
    slide = 0;
    halfjump(0, 1);
    // The first half took 10 flips, so `slide` is even and this half starts in step. The top frame
    // shows for four flips in all.
    halfjump(strip::jump.frames - 1, -1);
}

}  // namespace

void bouncy() {
    choosecheer();
    runout();
    jumps = onlastlevel() ? final_jumps : usual_jumps;
    for (int jump = 1; jump <= whole(jumps); ++jump) jumpforjoy();
    sleep_ms(applause_ms);
    // Last, because the cheer, the number of jumps and the board behind them depend on the level
    // just escaped.
    ++level;
}
