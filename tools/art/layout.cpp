/*
 * Turns a layout file into finished pictures in memory. Each line goes to a Painter, which looks
 * up the command by its first word and lets the command read the rest of the line. Drawing goes to
 * the picture started last, so a picture line must come before any drawing, and later commands
 * paint over earlier ones. Sheets are kept once read and serve all the pictures of the layout.
 * Whatever a command throws is given its file and line by read_lines.
 */
#include "tools/art/layout.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "tools/art/sheet.h"
#include "tools/art/source.h"

namespace art {
namespace {

constexpr int font_columns = 16;
constexpr int font_rows = 8;
constexpr int space_width = 3;
constexpr int letter_gap = 1;
constexpr int label_top = 2;
// This letter is not checked against the palette when a key is drawn. A palette without it makes
// save throw later, with no layout line to point to.
constexpr char label_ink = 'k';

/// A line of proportional lettering.
Grid typeset(const Sheet& letters, const std::string& text) {
    Grid line;
    // Where the next glyph starts. Glyphs 5 and 4 wide make a line of 10, the second starting at
    // 6; with a space between them it starts at 9 and the line is 13 wide. Spaces at the end add
    // nothing, because only a glyph makes the line longer.
    int x = 0;
    for (const char character : text) {
        if (character == ' ') {
            x += space_width;
            continue;
        }
        const Grid& glyph = letters.grid({character});
        // A grid cannot grow in place, so each glyph gets a new one that has room for both the
        // line so far and itself. Glyphs are aligned at the top.
        Grid longer(x + glyph.width(), std::max(line.height(), glyph.height()));
        longer.draw(line, 0, 0);
        longer.draw(glyph, x, 0);
        line = std::move(longer);
        x = line.width() + letter_gap;
    }
    return line;
}

/// Carries out a layout's commands, one line at a time.
class Painter {
public:
    Painter(std::filesystem::path folder, const Palette& palette)
        : folder_(std::move(folder)), palette_(palette) {}

    void obey(Line& line) {
        // All the commands in this table begin with x and y, which obey reads for them. The
        // commands picture and charset have no position and are dealt with before the lookup.
        static const std::map<std::string, void (Painter::*)(int, int, Line&)> drawing_commands{
            {"put", &Painter::put},   {"mirror", &Painter::mirror}, {"fill", &Painter::fill},
            {"tile", &Painter::tile}, {"text", &Painter::text},     {"key", &Painter::key}};

        const std::string name = line.word();
        if (name == "picture") return start_picture(line);
        if (name == "charset") return charset(line);
        const auto command = drawing_commands.find(name);
        if (command == drawing_commands.end()) throw std::runtime_error("'" + name + "' is not a command");
        // Each number is read in a statement of its own, because C++ does not fix the order in
        // which the arguments of a call are evaluated, and x and y could change places.
        const int x = line.number();
        const int y = line.number();
        (this->*command->second)(x, y, line);
    }

    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    void start_picture(Line& line) {
        const std::string file_name = line.word();
        const int width = line.number();
        const int height = line.number();
        // Line::number lets 0 through, so the empty picture has to be refused here.
        if (width == 0 || height == 0) throw std::runtime_error("a picture cannot be empty");
        pictures_.push_back({file_name, Grid(width, height)});
    }

    void charset(Line& line) {
        const Sheet& glyphs = sheet(line.word());
        const int cell_width = canvas().width() / font_columns;
        const int cell_height = canvas().height() / font_rows;
        // Glyphs are placed by character code. On a picture of 256 by 128 a cell is 16 by 16, so
        // '!', code 33, lands in column 1 of row 2, at 16, 32. The cell of the space, code 32, is
        // left as it was.
        for (char code = '!'; code <= '~'; ++code)
            canvas().draw(glyphs.grid({code}), code % font_columns * cell_width,
                          code / font_columns * cell_height);
    }

    void put(int x, int y, Line& line) { side_by_side(x, y, line, false); }
    void mirror(int x, int y, Line& line) { side_by_side(x, y, line, true); }

    void side_by_side(int x, int y, Line& line, bool mirrored) {
        const Sheet& grids = sheet(line.word());
        // The body runs before the test, so a command that names no grid fails in word() instead
        // of drawing nothing. Mirroring turns each grid over where it stands; the order from left
        // to right stays as written.
        do {
            const Grid& grid = grids.grid(line.word());
            canvas().draw(mirrored ? grid.mirrored() : grid, x, y);
            x += grid.width();
        } while (!line.at_end());
    }

    void fill(int x, int y, Line& line) {
        const int width = line.number();
        const int height = line.number();
        canvas().draw(Grid(width, height, colour(line)), x, y);
    }

    void tile(int x, int y, Line& line) {
        const int width = line.number();
        const int height = line.number();
        const Sheet& grids = sheet(line.word());
        canvas().draw(grids.grid(line.word()).tiled(width, height), x, y);
    }

    void text(int x, int y, Line& line) {
        // The ink must be read before the text, since rest() takes everything that is left on the
        // line.
        const char ink = colour(line);
        canvas().draw(typeset(sheet("small"), line.rest()).inked(ink), x, y);
    }

    void key(int x, int y, Line& line) {
        const Grid label = typeset(sheet("small"), line.rest()).inked(label_ink);
        const Grid& left = sheet("keys").grid("left-end");
        const Grid& middle = sheet("keys").grid("middle");
        // The middle is stretched to the label's width and the ends go on either side. With x at
        // 10, a left end 3 wide and a label 12 wide, the label starts at 13 and the right end at
        // 25.
        const int label_x = x + left.width();
        canvas().draw(left, x, y);
        canvas().draw(middle.tiled(label.width(), middle.height()), label_x, y);
        canvas().draw(sheet("keys").grid("right-end"), label_x + label.width(), y);
        canvas().draw(label, label_x, y + label_top);
    }

    Grid& canvas() {
        if (pictures_.empty()) throw std::runtime_error("no picture has been started");
        return pictures_.back().pixels;
    }

    /// Each sheet is read when it is first named.
    const Sheet& sheet(const std::string& name) {
        // A sheet is built only if the name is not yet in the map. References handed out earlier
        // stay valid as more sheets are added, because a std::map does not move its elements.
        return sheets_.try_emplace(name, folder_ / (name + ".txt"), palette_).first->second;
    }

    char colour(Line& line) const {
        const char letter = line.letter();
        // Checked here so that an unknown letter is reported with the layout line that used it,
        // not when the picture is saved.
        palette_.check(letter);
        return letter;
    }

    std::filesystem::path folder_;
    // Only a reference, so the palette must outlive the painter.
    const Palette& palette_;
    std::map<std::string, Sheet> sheets_;
    std::vector<Picture> pictures_;
};

}  // namespace

std::vector<Picture> lay_out(const std::filesystem::path& path, const Palette& palette) {
    Painter painter(path.parent_path(), palette);
    read_lines(path, [&](Line& line) { painter.obey(line); });
    return painter.pictures();
}

}  // namespace art
