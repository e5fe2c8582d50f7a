#pragma once

/// Draws the empty box for `message`, which starts at `messagex`, and sets `messagewidth`.
void messageborder();

/// Draws the box with `message` in it.
void drawmessage();
