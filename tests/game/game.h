#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "tests/game/devices.h"
#include "tests/game/frame.h"
#include "tests/support/outcome.h"
#include "tests/support/times.h"

/// What the game did from one press to the next.
struct Response {
    std::vector<Frame> frames;
    std::string timeline;  ///< "scrape2 at 0.5, 17 flips"

    /// The last thing drawn in each of `count` frames from `first` on, which is mostly the player.
    Lines tops(std::size_t first, std::size_t count) const;
};

/// A whole run of the program.
struct Game {
    std::vector<Response> responses;  ///< the start-up, then one for each press
    Outcome outcome;

    const Response& last() const { return responses.back(); }

    /// What was left on the screen.
    const Frame& screen() const;
};

/// Where the level file lies while the game runs.
inline const std::string level_file = "originalextended.klb";

/// Runs the program with this level file, or none, and these presses.
Game run_game(const std::optional<std::string>& levels, const Script& script);

/// Starts a game, and then taps these letters.
inline Game play(const std::string& levels, const std::string& letters = "") {
    return run_game(levels, taps("E" + letters));
}

/// A level as the file holds it, with walls as long as its first row.
std::string level_of(const Lines& rows, const std::string& name = "Test");

/// An empty level whose top row is both entrance and exit.
std::string hall(int width, int rows = 1, const std::string& name = "Test");

/// What a strip's frames look like as `Response::tops`, moving by (dx, dy) a frame. `frames` is hex digits.
Lines animation(const std::string& strip, const std::string& frames, int x, int y, double dx = 0, int dy = 0);
