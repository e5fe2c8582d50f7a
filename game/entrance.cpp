#include "game/entrance.h"

#include "game/blocks.h"
#include "game/grid.h"
#include "game/player.h"
#include "game/state.h"
#include "platform/screen.h"
#include "platform/sound.h"

void animateentrance() {
    playery = (mazetop + entrancerow) * tile_size;
    animframe = 0;
    for (int x = 0; x <= whole(mazeleft) * tile_size; ++x) {
        drawplayer(strip::walk_right, animframe, static_cast<Number>(x));
        drawtheblocks();  // again, so that he walks in behind a block that stands in the doorway
        cycleframes(strip::walk_right, 0.5f);
        flip_screen();
    }
    gateclosed = 1;
    showstanding(0, entrancerow);
    play_sound(sound::slam, 0, volume);
}
