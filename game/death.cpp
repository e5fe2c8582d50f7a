/*
 * Plays the death strip in the player's cell and, when a message is to follow, holds the strip's
 * last frame under it.
 */
#include "game/death.h"

#include "game/grid.h"
#include "game/messagebox.h"
#include "game/player.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace {

constexpr int frame_ms = 80;

}  // namespace

void crunchydeath() {
    startfromcell();
    play_sound(sound::crunch, 0, volume);
    slide = 0;
    // `slide` is the frame number here: 13 frames at 80 ms take a little over a second.
    while (slide < strip::death.frames) {
        drawplayer(strip::death, slide, playerx);
        flip_screen();
        ++slide;
        sleep_ms(frame_ms);
    }
}

void messageandwait() {
    messagex = centredx(message);
    drawplayer(strip::death, strip::death.frames - 1, playerx);
    drawmessage();
    flip_screen();
    sleep_ms(whole(messagewait));
}
