/*
 * Draws through the public sprite, font and rectangle calls, flips, and looks at the pixels that
 * reach SDL's screen. Most pictures come from `numbered_cells`, whose colours carry a cell number
 * that `number_at` reads back, so a test can tell which part of a picture landed where. `shown`
 * flips and measures the lit area. The tests count on each flip leaving a black picture to draw
 * on, so one step's drawing doesn't show in the next.
 */
#include <climits>
#include <set>

#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/sprites.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/samples.h"

namespace {

using engine::Colour;
using Drawing = EngineTest;

constexpr engine::Pixel white = 0xFFFF;

/// Paints each cell of a grid in a green that tells its number.
Paint numbered_cells(int columns, int cell_width, int cell_height) {
    // The number's low six bits go into green and the rest into blue, scaled to survive the cut to
    // 5-6-5 bits. Cell 233 gets green 41 * 4 = 164 and blue 3 * 8 = 24. Red stays at 255, so that
    // even cell 0 is lit. Numbers must stay below 1024, whose colour is the transparent one of
    // sprites.
    return [=](int x, int y) {
        const int number = y / cell_height * columns + x / cell_width;
        return Colour{255, static_cast<std::uint8_t>(number % 64 * 4),
                      static_cast<std::uint8_t>(number / 64 * 8)};
    };
}

// Undoes `numbered_cells` on the 16-bit pixel: green 41 and blue 3 give 41 + 3 * 64 = 233.
int number_at(int x, int y) { return (screen_pixel(x, y) >> 5 & 63) + (screen_pixel(x, y) & 31) * 64; }

std::string shown() {
    flip_screen();
    return lit_area();
}

TEST_F(Drawing, OnlyTheExactKeyColourIsTransparent) {
    // Blue 128 and blue 132 both become 16 in five bits, yet only the first is transparent. The
    // key must therefore be compared before the colours are cut to 16 bits. The font does the same
    // with black and {1, 1, 1}, which both end up as pixel 0.
    write_file("sprite.bmp", painted_bmp(3, 1, [](int x, int) {
                   return x == 2 ? Colour{0, 0, 0} : Colour{255, 0, static_cast<std::uint8_t>(128 + 4 * x)};
               }));
    write_file("font.png",
               painted_png(32, 8, [](int x, int) { return x % 2 == 0 ? Colour{} : Colour{1, 1, 1}; }));
    run([] {
        load_sprite("sprite.bmp", 3);
        load_font("font.png", 1);
        fill_rect(0, 0, 320, 240, 0xFFFFFF);
        draw_sprite(3, 0, 0);
        draw_text("A", 0, 1, 0);
        flip_screen();
        EXPECT_EQ(std::tuple(screen_pixel(0, 0), screen_pixel(1, 0), screen_pixel(2, 0)),
                  std::tuple(white, 0xF810, 0));
        EXPECT_EQ(std::tuple(screen_pixel(0, 1), screen_pixel(1, 1)), std::tuple(white, 0));
    });
}

TEST_F(Drawing, EverythingIsClippedHoweverFarOffItLies) {
    struct Case {
        int x;
        int y;
        std::string area;
    };
    // At -5, -3 a 16 by 16 square keeps 11 by 13 pixels. 65536 + 8 would land at 8 if it were cut
    // to 16 bits, and adding a width to INT_MAX would overflow.
    const std::vector<Case> cases{{-5, -3, "0,0 11x13"},        {310, 235, "310,235 10x5"},
                                  {-16, 0, "nothing"},          {65536 + 8, 8, "nothing"},
                                  {8, -65536, "nothing"},       {INT_MAX, 0, "nothing"},
                                  {INT_MIN, INT_MIN, "nothing"}};
    write_file("tile.bmp", painted_bmp(16, 16, numbered_cells(16, 1, 1)));
    write_file("font.png", painted_png(256, 128, numbered_cells(16, 16, 16)));
    run([&] {
        load_sprite("tile.bmp", 0);
        load_font("font.png", 1);
        for (const auto& [x, y, area] : cases) {
            draw_sprite(0, x, y);
            EXPECT_EQ(shown(), area);
            fill_rect(x, y, 16, 16, 0xFFFFFF);
            EXPECT_EQ(shown(), area);
            draw_text("A", static_cast<Number>(x), static_cast<Number>(y), 0);
            EXPECT_EQ(shown(), area);
        }
        // Clipping must cut the picture and not shift it: the screen's corner shows column 5 of
        // row 3, which is cell 53.
        draw_sprite(0, -5, -3);
        flip_screen();
        EXPECT_EQ(number_at(0, 0), 3 * 16 + 5);
    });
}

TEST_F(Drawing, AFillsColourHasRedInItsLowestByte) {
    run([] {
        fill_rect(-70000, 7, INT_MAX, 1, 0x0000FF);
        EXPECT_EQ(shown(), "0,7 320x1");
        EXPECT_EQ(screen_pixel(0, 7), 0xF800);
    });
}

TEST_F(Drawing, FramesCountAlongTheRowsAndMissingOnesDrawNothing) {
    // 50 by 40 pixels hold three whole columns and two whole rows of 16. The 2 columns and 8 rows
    // of pixels left over belong to no frame.
    write_file("strip.bmp", painted_bmp(50, 40, numbered_cells(3, 16, 16)));
    run([] {
        load_anim_strip("strip.bmp", 6, 16, 16);
        for (int frame = 0; frame < 6; ++frame) {
            draw_anim_frame(6, frame, 100, 50);
            EXPECT_EQ(shown(), "100,50 16x16");
            // Opposite corners carry the same number only if the whole square comes from one cell.
            EXPECT_EQ(std::pair(number_at(100, 50), number_at(115, 65)), std::pair(frame, frame));
        }
        // Just below the range, just above it and far above it; after that comes a slot that was
        // never loaded.
        for (const int frame : {-1, 6, INT_MAX}) draw_anim_frame(6, frame, 100, 50);
        draw_anim_frame(7, 0, 100, 50);
        EXPECT_EQ(shown(), "nothing");
    });
}

TEST_F(Drawing, AFontsShapeDecidesItsCellsAndCodes) {
    write_file("square.png", painted_png(64, 64, numbered_cells(16, 4, 8)));
    write_file("tall.png", painted_png(64, 96, numbered_cells(16, 4, 6)));
    // Both sheets have 16 columns. The square one has 8 rows and so 128 codes, the tall one 16
    // rows and 256 codes. The font loaded last is the current one until `set_font` picks another.
    run([] {
        load_font("square.png", 1);
        load_font("tall.png", 2);
        draw_text("\xE9z", 10.9f, 20.9f, 0);
        EXPECT_EQ(shown(), "10,20 8x6");
        EXPECT_EQ(std::pair(number_at(10, 20), number_at(14, 20)), std::pair(0xE9, 0x7A));

        set_font(1);
        // Code 0xE9 is not in this font: it draws nothing but still takes up its 4 pixels, so the
        // z starts at 4. Rounding down instead of towards zero would make -0.9 into -1 and put it
        // at 3.
        draw_text("\xE9z", -0.9f, 20, 0);
        EXPECT_EQ(shown(), "4,20 4x8");
        EXPECT_EQ(number_at(4, 20), 0x7A);
    });
}

TEST_F(Drawing, TheBuiltInFontTellsAllPrintableCharactersApart) {
    run([] {
        std::set<std::vector<engine::Pixel>> glyphs;
        for (char code = ' '; code <= '~'; ++code) {
            draw_text({' ', code}, 0, 0, 0);
            flip_screen();
            std::vector<engine::Pixel> glyph;
            glyph.reserve(64);
            // The leading space fills the first 8 columns, so the glyph itself starts at x = 8.
            for (int i = 0; i < 64; ++i) glyph.push_back(screen_pixel(8 + i % 8, i / 8));
            glyphs.insert(glyph);
        }
        EXPECT_EQ(glyphs.size(), 95U);
    });
}

TEST_F(Drawing, ABadFileIsNamedAndEmptiesItsSlot) {
    const std::string good = painted_png(256, 128, numbered_cells(16, 16, 16));
    write_file("good", good);
    write_file("cut", good.substr(0, 100));
    write_file("empty", "");
    // Creates the folder, so that "folder" is a name that exists but can't be read as a picture.
    write_file("folder/file", "");
    for (const std::string file : {"missing", "cut", "empty", "folder"}) {
        const Outcome sprite = run([&] {
            load_sprite("good", 1);
            load_sprite(file, 1);
            draw_sprite(1, 0, 0);
            EXPECT_EQ(shown(), "nothing");
        });
        EXPECT_THAT(sprite.err, IsOneLineStarting(file + ": "));

        const Outcome font = run([&] {
            load_font("good", 1);
            load_font(file, 1);
            draw_text("||", 0, 0, 0);
            // The built-in font steps in for the emptied slot. Its bar is one pixel wide at column
            // 3, so two bars reach from 3 to 11, which makes 9 columns. The good font would have
            // covered 32 by 16.
            EXPECT_EQ(shown(), "3,0 9x8");
        });
        EXPECT_THAT(font.err, IsOneLineStarting(file + ": "));
    }

    // Sixteen columns don't fit into 15 pixels.
    write_file("tiny", painted_png(15, 8, numbered_cells(1, 1, 1)));
    EXPECT_THAT(run([] { load_font("tiny", 1); }).err, IsOneLineStarting("tiny: "));
}

}  // namespace
