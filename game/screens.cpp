/*
 * Shows the two full-screen pictures, each drawn once and then left standing while the code waits.
 */
#include "game/screens.h"

#include "game/slots.h"
#include "game/state.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sprites.h"

namespace {

constexpr int logo_ms = 3000;
constexpr int warning_ms = 1000;

void showpicture(int slot) {
    draw_sprite(slot, 0, 0);
    flip_screen();
}

}  // namespace

void showlogo() {
    showpicture(image::logo);
    sleep_ms(logo_ms);
}

void title() {
    showpicture(image::title);
    // Polls until Enter is pressed, with Escape tested first in each round.
    do {
        if (pressed(key::escape)) end_program();
    } while (!pressed(key::enter));
    play_sound(sound::warning, 0, volume);
    // Holds the title a second longer once the sound has been started.
    sleep_ms(warning_ms);
}
