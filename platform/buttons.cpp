#include "platform/buttons.h"

#include <SDL.h>

#include <array>
#include <csignal>
#include <set>

#include "platform/clock.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"
#include "platform/program.h"

namespace {

constexpr int queries_per_reading = 129;
constexpr int rest_ms = 8;

struct Binding {
    SDLKey pc_key;
    int code;
};

constexpr auto bindings = std::to_array<Binding>({
    {SDLK_ESCAPE, key::escape},
    {SDLK_TAB, key::tab},
    {SDLK_RETURN, key::enter},
    {SDLK_LSHIFT, key::left_shift},
    {SDLK_RSHIFT, key::right_shift},
    {SDLK_UP, key::up},
    {SDLK_PAGEUP, key::page_up},
    {SDLK_LEFT, key::left},
    {SDLK_RIGHT, key::right},
    {SDLK_DOWN, key::down},
    {SDLK_PAGEDOWN, key::page_down},
});

struct Buttons {
    std::set<int> held;
    std::set<int> tapped;  ///< went down during the latest rest, and may be up again already
    int queries = 0;       ///< since the latest reading
};

Buttons buttons;
volatile std::sig_atomic_t quit_requested = 0;

void request_quit(int /*signal*/) { quit_requested = 1; }

bool is_down(int code) { return buttons.held.contains(code) || buttons.tapped.contains(code); }

bool quit_buttons_down() { return is_down(key::page_up) && is_down(key::page_down); }

void follow_key(const SDL_KeyboardEvent& event, std::set<int>& presses) {
    for (const auto& [pc_key, code] : bindings) {
        if (pc_key != event.keysym.sym) continue;
        if (event.type == SDL_KEYDOWN) {
            buttons.held.insert(code);
            presses.insert(code);
        } else {
            buttons.held.erase(code);
        }
    }
}

/// Handles every waiting event, and gives the buttons that went down among them.
std::set<int> read_buttons() {
    std::set<int> presses;
    bool uncovered = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) follow_key(event.key, presses);
        if (event.type == SDL_VIDEOEXPOSE) uncovered = true;
        if (event.type == SDL_QUIT) quit_requested = 1;
    }
    if (quit_requested != 0) end_program();
    if (uncovered) engine::repaint_screen();
    buttons.tapped.clear();
    buttons.queries = 0;
    return presses;
}

// Resting must not make the game miss a press that it would have seen awake, however short. What came and
// went before the rest belongs to a move or a wait, and is dropped.
void rest_and_read_buttons() {
    read_buttons();
    sleep_ms(rest_ms);
    buttons.tapped = read_buttons();
}

}  // namespace

int key_state(int code) {
    engine::clear_status();
    if (++buttons.queries == queries_per_reading) rest_and_read_buttons();
    return is_down(code) || (code == key::escape && quit_buttons_down()) ? 1 : 0;
}

void engine::catch_quit_signals() {
    quit_requested = 0;
    std::signal(SIGINT, request_quit);
    std::signal(SIGTERM, request_quit);
}

void engine::open_buttons() { buttons = {}; }

void engine::read_buttons_after_flip() {
    read_buttons();
    if (quit_buttons_down()) end_program();
}
