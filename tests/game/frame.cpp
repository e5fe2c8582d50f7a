/*
 * Each drawing call becomes a text with a position in one shared list, which tests read back as
 * strings. The load functions fill tables from slot to file stem, and drawing from a slot without
 * an entry throws. Taking the frame empties the list but keeps those tables and the chosen font.
 */
#include "tests/game/frame.h"

#include <filesystem>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/fonts.h"
#include "platform/sprites.h"

namespace {

constexpr int tile = 16;

Frame current;
std::map<int, std::string> images;
std::map<int, std::string> strips;
std::map<int, std::string> fonts;
int font_slot = 0;

std::string stem(const String& file) { return std::filesystem::path(file).stem(); }

std::string describe(const Drawn& drawn) {
    return drawn.what + " at " + std::to_string(drawn.x) + "," + std::to_string(drawn.y);
}

}  // namespace

Lines Frame::all(std::string_view start) const {
    Lines found;
    for (const Drawn& one : drawn) {
        if (one.what.starts_with(start)) found.push_back(describe(one));
    }
    return found;
}

Lines Frame::top(std::size_t count) const {
    Lines found;
    // `count` must not exceed the number of things drawn. The topmost one comes last.
    for (const Drawn& one : std::span(drawn).last(count)) found.push_back(describe(one));
    return found;
}

std::string Frame::texts() const {
    std::string joined;
    for (const Drawn& one : drawn) {
        // The opening quote that `draw_text` adds tells texts from pictures. An empty text after
        // others still adds its space.
        if (one.what.starts_with('\''))
            joined += (joined.empty() ? "" : " ") + one.what.substr(1, one.what.size() - 2);
    }
    return joined;
}

Lines Frame::tiles(int first, int last) const {
    static const std::map<std::string, char> letters{
        {"blockwhite", '#'},  {"blockempty", '.'}, {"gate", '|'},       {"still0", '@'},
        {"blockyellow", 'y'}, {"blockred", 'r'},   {"blockgreen", 'g'}, {"blockblue", 'b'},
    };
    Lines rows(15, std::string(20, ' '));
    for (const auto& [what, x, y] : drawn) {
        // An x off the screen is skipped, but a y below it makes `at` throw.
        if (!letters.contains(what) || x < 0 || x >= 20 * tile) continue;
        const bool on_grid = x % tile == 0 && y % tile == 0;
        // Later drawings overwrite earlier ones. A tile at 150,112 is between columns, so row 7,
        // column 9 shows '?'.
        rows.at(static_cast<std::size_t>(y / tile)).at(static_cast<std::size_t>(x / tile)) =
            on_grid ? letters.at(what) : '?';
    }
    return {rows.begin() + first, rows.begin() + last + 1};
}

Frame take_frame() { return std::exchange(current, {}); }

void load_sprite(const String& file, int slot) { images[slot] = stem(file); }

void load_anim_strip(const String& file, int slot, int frame_width, int frame_height) {
    // A strip of another size gets no entry, so drawing from its slot throws unless an earlier one
    // was kept there.
    if (frame_width == tile && frame_height == tile) strips[slot] = stem(file);
}

void load_font(const String& file, int slot) { fonts[slot] = stem(file); }

void set_font(int slot) { font_slot = slot; }

void draw_sprite(int slot, int x, int y) { current.drawn.push_back({images.at(slot), x, y}); }

void draw_anim_frame(int slot, int frame, int x, int y) {
    current.drawn.push_back({strips.at(slot) + " " + std::to_string(frame), x, y});
}

void draw_text(const String& text, Number x, Number y, int /*unused*/) {
    if (fonts[font_slot] != "klbfont") throw std::logic_error("not the game's font");
    current.drawn.push_back({"'" + text + "'", whole(x), whole(y)});
}

void fill_rect(int x, int y, int width, int height, int colour) {
    std::ostringstream what;
    what << width << 'x' << height << " #" << std::hex << colour;
    current.drawn.push_back({what.str(), x, y});
}
