#include "tests/game/devices.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace {

/// So many queries without a flip mean that the game is waiting for the player.
constexpr int idle_queries = 129;

struct Devices {
    Script script{};
    Observer observer{};
    std::size_t next_press = 0;
    Press current{};
    int queries = 0;
    std::map<int, std::string> sounds{};
};

Devices devices;

void make_next_press() {
    if (devices.next_press >= devices.script.size()) {
        devices.current = {.buttons = {key::escape}};
    } else {
        devices.current = devices.script[devices.next_press];
        if (devices.current.beforehand) devices.current.beforehand();
        devices.observer.pressed();
    }
    ++devices.next_press;
}

void let_go() {
    devices.current.buttons.clear();
    if (devices.next_press < devices.script.size() && devices.script[devices.next_press].at_once)
        make_next_press();
}

}  // namespace

int run_mainprogram(const Script& script, const Observer& observer) {
    devices = {.script = script, .observer = observer};
    try {
        mainprogram();
    } catch (const engine::ProgramEnd& end) {
        engine::close_files();
        return end.exit_code;
    }
    throw std::logic_error("mainprogram returned");
}

void set_screen_mode(int /*width*/, int /*height*/, int /*fullscreen*/) {}

void set_frame_rate(int frames_per_second) {
    devices.observer.did(std::to_string(frames_per_second) + " a second");
}

void flip_screen() {
    devices.observer.flipped();
    devices.queries = 0;
    if (--devices.current.flips == 0) let_go();
}

int key_state(int code) {
    if (devices.queries > 3 * idle_queries) throw std::logic_error("the game does not quit");
    const bool down = devices.current.buttons.contains(code);
    // Both of the game's loops ask for Esc once a pass, the play loop last of all. Changing the buttons just
    // after that makes every press meet the play loop's tests from the top.
    if (++devices.queries >= idle_queries && code == key::escape && !down) {
        devices.queries = 0;
        make_next_press();
    }
    return down ? 1 : 0;
}

void sleep_ms(int ms) { devices.observer.did("wait " + std::to_string(ms)); }

int random_below(int n) { return std::min(lot, n); }

void load_sound(const String& file, int slot, int /*unused*/) {
    devices.sounds[slot] = std::filesystem::path(file).stem();
}

void play_sound(int slot, int /*pan*/, Number volume) {
    devices.observer.did(devices.sounds.at(slot) + " at " + number_to_text(volume));
}
