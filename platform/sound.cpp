/*
 * Keeps decoded sounds in numbered slots and plays them on the mixer's free channels. `open_sound`
 * must run before sounds are loaded: while the mixer is closed, `load_sound` only empties the
 * slot, so `play_sound` finds nothing there and the game goes on in silence.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/engine/asset.h"
#include "platform/engine/quiet.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"
#include "platform/engine/wav.h"
#include "platform/program.h"

namespace {

constexpr int sample_rate = 22050;
constexpr int stereo = 2;
constexpr int samples_per_buffer = 512;  // 23 ms, so that a sound keeps up with its picture
constexpr int any_group = -1;

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Sound = std::unique_ptr<Mix_Chunk, FreeChunk>;

bool mixer_open = false;
std::map<int, Sound> sounds;

bool open_mixer() {
    const engine::QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, samples_per_buffer) == 0;
}

Sound decode_sound(engine::Bytes file) {
    engine::check_wav(file);
    // The mixer reads straight from `file` but converts into memory of its own, so the bytes need
    // last only for this call.
    Sound sound(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), /*freesrc=*/1));
    if (!sound) throw engine::BadAsset(Mix_GetError());
    return sound;
}

}  // namespace

void load_sound(const String& file, int slot, int /*unused*/) {
    engine::clear_status();
    sounds.erase(slot);
    if (!mixer_open) return;
    engine::load_asset(file, [slot](engine::Bytes bytes) { sounds.emplace(slot, decode_sound(bytes)); });
}

void play_sound(int slot, int /*pan*/, Number volume) {
    engine::clear_status();
    const auto sound = sounds.find(slot);
    if (sound == sounds.end()) return;
    // The channel is chosen first, so that not one sample plays at the volume that it had before.
    const int channel = Mix_GroupAvailable(any_group);
    // With every channel busy, the new sound is dropped and none is cut off.
    if (channel < 0) return;
    // A volume of 0.5 becomes 64 of 128.
    Mix_Volume(channel, whole(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, sound->second.get(), /*loops=*/0);
}

void engine::open_sound() {
    // The silencing of stderr ends with `open_mixer`, so the complaint below gets through.
    mixer_open = open_mixer();
    if (!mixer_open) complain("no sound", Mix_GetError());
}

void engine::close_sound() {
    // Chunks are freed while the mixer is still open.
    sounds.clear();
    if (mixer_open) Mix_CloseAudio();
    mixer_open = false;
}
