/*
 * A string of letters becomes a script with one press for each, and scripts can be joined in order
 * with `+`.
 */
#include "tests/game/script.h"

#include <map>

#include "platform/buttons.h"

Script taps(std::string_view letters) {
    static const std::map<char, std::set<int>> buttons{
        {'L', {key::left}},
        {'R', {key::right}},
        {'U', {key::up}},
        {'D', {key::down}},
        {'E', {key::enter}},
        {'T', {key::tab}},
        {'S', {key::left_shift, key::right_shift}},
        {'M', {key::page_down}},
        {'N', {key::page_up}},
    };
    Script script;
    // An unknown letter throws `std::out_of_range`.
    for (const char letter : letters) script.push_back({.buttons = buttons.at(letter)});
    return script;
}

// `first` is a copy, so the caller's script stays unchanged.
Script operator+(Script first, const Script& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}
