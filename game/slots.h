#pragma once

// The engine's slots, by what `loadthesprites` puts in them.

namespace image {
inline constexpr int background = 0;
inline constexpr int floor = 1;
inline constexpr int yellow_block = 2;
inline constexpr int red_block = 3;
inline constexpr int green_block = 4;
inline constexpr int blue_block = 5;
inline constexpr int gate = 10;
inline constexpr int standing = 11;
inline constexpr int title = 17;
inline constexpr int logo = 18;
}  // namespace image

/// An animation: its slot, which it shares with no image, and its length.
struct Strip {
    int slot;
    int frames;
};

namespace strip {
inline constexpr Strip push_right{.slot = 6, .frames = 5};
inline constexpr Strip push_left{.slot = 7, .frames = 5};
inline constexpr Strip walk_left{.slot = 8, .frames = 3};
inline constexpr Strip walk_right{.slot = 9, .frames = 3};
inline constexpr Strip jump{.slot = 14, .frames = 5};
inline constexpr Strip death{.slot = 15, .frames = 13};
}  // namespace strip

namespace sound {
inline constexpr int slam = 12;
inline constexpr int scrape = 13;
inline constexpr int crunch = 16;
inline constexpr int warning = 19;
}  // namespace sound

namespace font {
inline constexpr int main = 1;
}  // namespace font
