/*
 * Sets the game up once, then goes round without end: title, new game, and levels until
 * `playlevel` answers with the title.
 */
#include "game/assets.h"
#include "game/board.h"
#include "game/entrance.h"
#include "game/levelfile.h"
#include "game/play.h"
#include "game/screens.h"
#include "game/settings.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/program.h"

namespace {

void startup() {
    initglobals();
    set_current_dir("Media");
    setupscreen();
    dimensionarrays();
    loadthesprites();
    showlogo();
}

void newgame() {
    resetgame();
    loadKolbrats();
}

void startlevel() {
    // Pushes change `maze`, so each try at a level starts from a fresh copy.
    for (int row = 0; row < most_rows; ++row) string_assign(maze(row), levelrows(level, row));
    // Open, so that the gate is not drawn while he walks in.
    gateclosed = 0;
    drawmain();  // not to be seen, but to lay the level out
    animateentrance();
    playercol = 0;
    playerrow = entrancerow;
}

}  // namespace

void mainprogram() {
    startup();
    while (true) {
        title();
        newgame();
        do {
            startlevel();
        } while (playlevel() == Next::level);
    }
}
