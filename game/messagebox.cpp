/*
 * Draws a one-line message as text on a black box with a white frame, at mid-height. The caller
 * sets `message` and `messagex` first.
 */
#include "game/messagebox.h"

#include "game/grid.h"
#include "game/state.h"
#include "platform/fonts.h"
#include "platform/sprites.h"

namespace {

constexpr int message_y = (screen_height - tile_size) / 2;
constexpr int border = 2;
constexpr int white = 0xFFFFFF;
constexpr int black = 0;

void fillaround(int margin, int colour) {
    fill_rect(whole(messagex) - margin, message_y - margin, whole(messagewidth) + 2 * margin,
              tile_size + 2 * margin, colour);
}

}  // namespace

void messageborder() {
    messagewidth = textwidth(message);
    // White first: the smaller black box then leaves a frame 2 pixels wide.
    fillaround(border, white);
    fillaround(0, black);
}

void drawmessage() {
    messageborder();
    draw_text(message, messagex, message_y, 0);
}
