/*
 * Loads the game's font, images, animation strips and sounds by walking one table of loader, file
 * name and slot. `loadthesprites` calls each entry's loader in table order, with names relative to
 * the current folder, so that folder must be set first.
 */
#include "game/assets.h"

#include <array>

#include "game/grid.h"
#include "game/slots.h"
#include "platform/fonts.h"
#include "platform/sound.h"
#include "platform/sprites.h"

namespace {

// Fixes the frame size at one tile, so that the loader fits the table's two-argument signature.
void loadstrip(const String& file, int slot) { load_anim_strip(file, slot, tile_size, tile_size); }
void loadsound(const String& file, int slot) { load_sound(file, slot, 0); }

struct Asset {
    void (*load)(const String& file, int slot);
    const char* file;
    int slot;
};

// Font slots are numbered apart from image slots: 1 is both `font::main` and `image::floor`.
constexpr auto assets = std::to_array<Asset>({
    {load_font, "klbfont.png", font::main},
    {load_sprite, "blockwhite.bmp", image::background},
    {load_sprite, "blockempty.bmp", image::floor},
    {load_sprite, "blockred.bmp", image::red_block},
    {load_sprite, "blockyellow.bmp", image::yellow_block},
    {load_sprite, "blockgreen.bmp", image::green_block},
    {load_sprite, "blockblue.bmp", image::blue_block},
    {loadstrip, "pright.bmp", strip::push_right.slot},
    {loadstrip, "pleft.bmp", strip::push_left.slot},
    {loadstrip, "wright.bmp", strip::walk_right.slot},
    {loadstrip, "wleft.bmp", strip::walk_left.slot},
    {loadstrip, "jumping.bmp", strip::jump.slot},
    {loadstrip, "death.bmp", strip::death.slot},
    {load_sprite, "gate.bmp", image::gate},
    {load_sprite, "still0.bmp", image::standing},
    {load_sprite, "title.bmp", image::title},
    {load_sprite, "plovglass.bmp", image::logo},
    {loadsound, "slam2.wav", sound::slam},
    {loadsound, "scrape2.wav", sound::scrape},
    {loadsound, "crunch.wav", sound::crunch},
    {loadsound, "warning.wav", sound::warning},
});

}  // namespace

void loadthesprites() {
    for (const auto& [load, file, slot] : assets) load(string_from_cstr(file), slot);
}
