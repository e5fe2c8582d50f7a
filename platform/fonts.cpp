/*
 * Draws text from picture fonts kept in numbered slots, with a built-in font for a slot that has
 * none. `load_font` and `set_font` choose the current slot, `draw_text` looks it up at each call,
 * and `Font` cuts its picture into cells and draws one for each byte.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <map>

#include "platform/engine/builtin_font.h"
#include "platform/engine/canvas.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"

namespace {

constexpr engine::Colour key_colour{0, 0, 0};
constexpr int columns = 16;

class Font {
public:
    // A picture of 128 by 64 has 8 rows of 8 by 8 cells, and one of 128 by 256 has 16 rows of 8 by
    // 16. A side too short for its cells gives a size of 0 and is refused.
    explicit Font(const engine::Picture& picture)
        : image_(picture, key_colour),
          rows_(picture.width >= picture.height ? 8 : 16),
          cell_width_(picture.width / columns),
          cell_height_(picture.height / rows_) {
        if (cell_width_ == 0 || cell_height_ == 0)
            throw engine::BadAsset("the picture is too small for a font");
    }

    void draw(const String& text, int x, int y) const {
        for (const char byte : text) {
            if (x >= engine::back_buffer.width()) break;
            engine::back_buffer.draw(image_, glyph(static_cast<unsigned char>(byte)), x, y);
            x += cell_width_;
        }
    }

private:
    // With 8 by 8 cells, byte 65 is column 1 of row 4, at (8, 32). In a font of 8 rows, bytes from
    // 128 on get an empty rectangle.
    engine::Rect glyph(int code) const {
        if (code >= columns * rows_) return {};
        return {code % columns * cell_width_, code / columns * cell_height_, cell_width_, cell_height_};
    }

    engine::Image image_;
    int rows_;
    int cell_width_;
    int cell_height_;
};

std::map<int, Font> fonts;
int current_slot = 0;

const Font& current_font() {
    static const Font builtin(engine::builtin_font());
    const auto font = fonts.find(current_slot);
    return font == fonts.end() ? builtin : font->second;
}

/// Truncates a position, which may lie beyond what an int holds.
int to_position(Number position) {
    constexpr Number far_away = 1e9f;
    return whole(std::clamp(position, -far_away, far_away));
}

}  // namespace

void load_font(const String& file, int slot) {
    set_font(slot);
    // `emplace` would keep an old font, so that goes first.
    fonts.erase(slot);
    engine::load_asset(file,
                       [slot](engine::Bytes bytes) { fonts.emplace(slot, engine::decode_picture(bytes)); });
}

void set_font(int slot) {
    engine::clear_status();
    current_slot = slot;
}

void draw_text(const String& text, Number x, Number y, int /*unused*/) {
    engine::clear_status();
    current_font().draw(text, to_position(x), to_position(y));
}

void engine::release_fonts() {
    fonts.clear();
    current_slot = 0;
}
