#pragma once

#include "platform/array.h"
#include "platform/number.h"
#include "platform/text.h"

// Everything that the game knows. Its routines take no arguments and talk through these.

inline constexpr int most_levels = 39;
inline constexpr int most_rows = 12;
inline constexpr Number normal_volume = 0.5f;

// The level store, filled from the level file at every new game.
extern StringArray<2> levelrows;    ///< (level, row), as read: both borders included
extern NumberArray<2> levelsize;    ///< (level, `size_in_columns` or `size_in_rows`)
extern StringArray<1> leveltitles;  ///< (level)
inline Number numlevels;
inline constexpr int size_in_columns = 0;
inline constexpr int size_in_rows = 1;

// The board being played. `drawmain` works out all but `maze` and `gateclosed`.
extern StringArray<1> maze;  ///< (row); only a push changes it
inline Number mazewidth;
inline Number mazerows;  ///< also the row counter while the level file is read
inline Number entrancerow;
inline Number exitrow;
inline Number gateclosed;  ///< 1 once the player has walked in
inline Number mazeleft;    ///< the screen tile of column 0
inline Number mazetop;     ///< the screen tile of row 0

// The player.
inline Number playerrow;
inline Number playercol;
inline Number playerx;    ///< in pixels, during an animation
inline Number playery;    ///< in pixels, during an animation
inline Number animframe;  ///< the strip's frame, drawn truncated
inline Number slide;      ///< an animation's step counter; in a push, how far the row has slid
inline Number pushing;    ///< 1 while a row slides

// The game.
inline Number level;  ///< from 0
inline Number lives;
inline Number volume;  ///< `normal_volume`, or 0 while muted

// The message box.
extern String message;
inline Number messagex;
inline Number messagewidth;
inline Number messagewait;  ///< in milliseconds

// Working values of single routines.
extern String fileline;     ///< the line read last
extern String wallline;     ///< the top wall of the level being read
inline Number endoffile;    ///< 1 if the file ended while a title was sought
inline Number titlex;       ///< where the level's title starts
inline Number rowshift;     ///< how far the row being drawn is off its cells
inline Number blocksprite;  ///< the blocks' picture in the row being drawn
inline Number cheer;        ///< which cheer was drawn by lot
inline Number jumps;        ///< how many jumps of joy there are

/// Gives the globals their first values.
void initglobals();

/// Gives the four arrays their sizes, and empties them.
void dimensionarrays();

/// Sets everything as a new game needs it. The level store is left alone.
void resetgame();
