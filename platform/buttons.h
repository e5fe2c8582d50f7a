#pragma once

/// The buttons' codes, named for the PC keys that stand in for them.
namespace key {
inline constexpr int escape = 1;  ///< also down while `page_up` and `page_down` both are
inline constexpr int tab = 15;
inline constexpr int enter = 28;
inline constexpr int left_shift = 42;
inline constexpr int right_shift = 54;
inline constexpr int up = 200;
inline constexpr int page_up = 201;
inline constexpr int left = 203;
inline constexpr int right = 205;
inline constexpr int down = 208;
inline constexpr int page_down = 209;
}  // namespace key

/// 1 while the button is down, else 0. The buttons are read at every flip, and at every 129th query
/// after a short rest, so a loop that only asks sees a press and costs next to nothing.
int key_state(int code);

/// `key_state`, as a condition.
inline bool pressed(int code) { return key_state(code) == 1; }
