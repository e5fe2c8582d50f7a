#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <vector>

/// What the player does next. He waits for the game to fall idle, then holds the buttons down.
struct Press {
    std::set<int> buttons{};
    int flips = 1;                       ///< he lets go at this flip, or when the game falls idle again
    bool at_once = false;                ///< made the moment that the press before is let go, idle or not
    std::function<void()> beforehand{};  ///< something to do to the game or its files first
};

/// When the presses run out, the player quits.
using Script = std::vector<Press>;

/// One short press for each letter: Left, Right, Up, Down, Enter, Tab, Skip (both shifts), Mute, Noise.
Script taps(std::string_view letters);

Script operator+(Script first, const Script& then);
