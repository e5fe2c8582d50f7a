#include "game/pushes.h"

#include "game/player.h"
#include "game/row.h"
#include "game/state.h"
#include "platform/sound.h"

namespace {

/// The row with its cells one further on, an empty one coming in behind them, and its borders as they were.
String shifted(const String& row, Direction way) {
    const int kept = whole(mazewidth) - 1;
    const String inside = way.x > 0 ? concat_string_string(mark::empty, cells(row, 0, kept))
                                    : concat_string_cstr(cells(row, 1, kept), mark::empty);
    return concat_string_string(concat_string_string(leftborder(row), inside), rightborder(row));
}

void push(Strip strip, Direction way) {
    pushing = 1;
    play_sound(sound::scrape, 0, volume);
    glide({.strip = strip, .way = way, .firstslide = way.x, .slidestep = way.x, .nextframe = loopframes});
    string_assign(maze(playerrow), shifted(maze(playerrow), way));
    pushing = 0;
    showstanding(playercol, playerrow);
}

}  // namespace

void pushtotheright() { push(strip::push_right, Right); }
void pushtotheleft() { push(strip::push_left, Left); }
