/*
 * Runs one level by polling the buttons in a loop: volume, moves, then the ways out. The exit is
 * tested right after the moves, so reaching it counts before any button that leaves the level.
 */
#include "game/play.h"

#include "game/celebration.h"
#include "game/death.h"
#include "game/moves.h"
#include "game/pushes.h"
#include "game/rules.h"
#include "game/state.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/program.h"

namespace {

constexpr int between_levels_ms = 1000;
constexpr int after_last_level_ms = 2000;
constexpr Number game_over_ms = 5000;

void setvolume() {
    if (pressed(key::page_down)) volume = 0;
    if (pressed(key::page_up)) volume = normal_volume;
}

// No `else`: each test sees the buttons as the move before it left them, so moves chain without a hitch.
void makemoves() {
    if (pressed(key::right) && canpush(Right)) pushtotheright();
    if (pressed(key::left) && canpush(Left)) pushtotheleft();
    if (pressed(key::left) && canstep(Left)) walktotheleft();
    if (pressed(key::right) && canstep(Right)) walktotheright();
    if (pressed(key::up) && canstep(Up)) jumpup();
    if (pressed(key::down) && canstep(Down)) jumpdown();
}

Next escape() {
    bouncy();
    sleep_ms(between_levels_ms);
    // `bouncy` has already raised `level`, so after the last one it equals `numlevels`.
    if (level < numlevels) return Next::level;
    sleep_ms(after_last_level_ms);
    return Next::title;
}

Next skiplevel() {
    ++level;
    return Next::level;
}

Next giveup() {
    // Before the death is shown, because its frames redraw the status line with the new count.
    // From 9 lives, the ninth time ends the game.
    --lives;
    crunchydeath();
    if (lives > 0) {
        sleep_ms(between_levels_ms);
        return Next::level;
    }
    string_assign(message, "You're Dead");
    messagewait = game_over_ms;
    messageandwait();
    return Next::title;
}

}  // namespace

Next playlevel() {
    while (true) {
        setvolume();
        makemoves();
        if (onexitcell()) return escape();
        // The last level cannot be skipped, which keeps `level` below `numlevels`.
        if (pressed(key::left_shift) && pressed(key::right_shift) && level < numlevels - 1)
            return skiplevel();
        if (pressed(key::enter)) return giveup();
        if (pressed(key::tab)) return Next::title;
        if (pressed(key::escape)) end_program();
    }
}
