#pragma once

#include <functional>
#include <string>

#include "tests/game/script.h"

// Stand-ins for the screen, buttons, clock, sound and chance. Nothing waits, so a whole game takes a moment.

/// Who is told what the game does with the devices.
struct Observer {
    std::function<void()> flipped = [] {};
    std::function<void()> pressed = [] {};  ///< the script's next press is made
    std::function<void(const std::string&)> did = [](const std::string&) {};  ///< "wait 80", "crunch at 0.5"
};

/// What `random_below` gives, as long as it is in range.
inline int lot = 0;

/// Runs `mainprogram` to its end under a script, and gives the exit code.
int run_mainprogram(const Script& script, const Observer& observer);
