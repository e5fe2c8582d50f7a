/*
 * Keeps pictures in numbered slots and draws them, or single frames of them, into the back buffer,
 * so nothing shows before the next flip. Both loaders go through `load_anim_strip`, and both ways
 * of drawing return quietly on an empty slot.
 */
#include "platform/sprites.h"

#include <map>

#include "platform/engine/canvas.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"

namespace {

constexpr engine::Colour key_colour{255, 0, 128};

struct Sprite {
    engine::Image image;
    int frame_width;  ///< 0 for a picture that is no strip
    int frame_height;
};

std::map<int, Sprite> sprites;

}  // namespace

void load_sprite(const String& file, int slot) { load_anim_strip(file, slot, 0, 0); }

void load_anim_strip(const String& file, int slot, int frame_width, int frame_height) {
    // Without this, `emplace` would keep the old picture, and a failed load would leave it in the
    // slot.
    sprites.erase(slot);
    engine::load_asset(file, [=](engine::Bytes bytes) {
        sprites.emplace(slot, Sprite{{engine::decode_picture(bytes), key_colour}, frame_width, frame_height});
    });
}

void draw_sprite(int slot, int x, int y) {
    engine::clear_status();
    const auto sprite = sprites.find(slot);
    if (sprite == sprites.end()) return;
    const engine::Image& image = sprite->second.image;
    engine::back_buffer.draw(image, {0, 0, image.width, image.height}, x, y);
}

void draw_anim_frame(int slot, int frame, int x, int y) {
    engine::clear_status();
    const auto sprite = sprites.find(slot);
    if (sprite == sprites.end()) return;
    const auto& [image, frame_width, frame_height] = sprite->second;
    engine::back_buffer.draw(image, image.cell(frame, frame_width, frame_height), x, y);
}

void fill_rect(int x, int y, int width, int height, int colour) {
    engine::clear_status();
    // Counts bytes from the lowest up: 0x008000FF gives red 255, green 0 and blue 128, and the top
    // byte is ignored.
    const auto byte = [colour](int index) { return static_cast<std::uint8_t>(colour >> (8 * index)); };
    engine::back_buffer.fill({x, y, width, height}, engine::to_pixel({byte(0), byte(1), byte(2)}));
}

void engine::release_sprites() { sprites.clear(); }
