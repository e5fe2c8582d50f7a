#pragma once

#include <string>
#include <string_view>
#include <vector>

// A stand-in for drawing, which writes down what is drawn. Pictures go by their file's name, so a test sees
// which file the player would.

using Lines = std::vector<std::string>;

/// One call that draws.
struct Drawn {
    std::string what;  ///< "still0", "wright 2", "'Level:'" or "180x20 #ffffff"
    int x;
    int y;
};

/// All that was drawn between two flips, in order.
struct Frame {
    std::vector<Drawn> drawn;

    /// Whatever begins with `start`, as "what at x,y".
    Lines all(std::string_view start) const;

    /// The last `count` things drawn, in the same form.
    Lines top(std::size_t count) const;

    /// The texts, joined by spaces: "Level: 1 Lives: 9 First Steps".
    std::string texts() const;

    /// Tile rows `first` to `last` as they end up: '#' wall, '.' floor, '|' gate, '@' the standing player,
    /// and a block's colour by its initial.
    Lines tiles(int first, int last) const;
};

/// Hands over what has been drawn since the last call.
Frame take_frame();
