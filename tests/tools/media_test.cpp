/*
 * Checks the shipped pictures and sounds in two ways: against files freshly made from their
 * sources, and by properties they must have whatever the sources say. The first two tests run the
 * tools as processes and judge them by exit code, error output and the files they leave in "made".
 * The later tests load the shipped files directly, so they need no tool to have run first.
 */
#include "tests/support/media.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "tests/support/process.h"
#include "tests/support/recording.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int tile = 16;

/// How many of an image's first cells look different from each other, and from nothing at all.
std::size_t distinct_cells(const engine::Image& image, int first, int count) {
    engine::Canvas canvas(tile, tile);
    // The untouched canvas goes in first, so a cell that draws nothing adds no entry. The result
    // leaves that one out again: three different frames give a set of 4 and a count of 3.
    std::set<std::vector<engine::Pixel>> seen{canvas.pixels()};
    for (int index = first; index < first + count; ++index) {
        canvas.clear();
        canvas.draw(image, image.cell(index, tile, tile), 0, 0);
        seen.insert(canvas.pixels());
    }
    return seen.size() - 1;
}

TEST(Media, IsWhatItsSourcesMake) {
    const ScratchFolder scratch;
    ASSERT_EQ(Process({MAKEART, SOURCE_DIR "/tools/art/sources", "made"}).finish().exit_code, 0);
    ASSERT_EQ(Process({MAKESOUNDS, "made"}).finish().exit_code, 0);
    for (const fs::path& file : fs::directory_iterator(media_folder)) {
        if (file.extension() == ".klb") continue;
        EXPECT_TRUE(read_file(file) == read_file("made" / file.filename()))
            << file.filename() << " is out of date: build the target remake_media";
    }
}

TEST(Media, AFaultInASourceIsToldWithItsLine) {
    const ScratchFolder scratch;
    write_file("palette.txt", "w f8f8f8\n");
    write_file("layout.txt", "picture dot.bmp 2 2\nput 0 0 dots dot\n");
    write_file("dots.txt", "= dot\nw.\nwx\n");
    const Outcome outcome = Process({MAKEART, ".", "made"}).finish();
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_THAT(outcome.err, testing::EndsWith("dots.txt:3: the palette has no 'x'\n"));
}

TEST(Media, EveryFrameOfAStripIsItsOwn) {
    const std::map<std::string, int> strips{{"wleft.bmp", 3},  {"wright.bmp", 3},  {"pleft.bmp", 5},
                                            {"pright.bmp", 5}, {"jumping.bmp", 5}, {"death.bmp", 13}};
    for (const auto& [file, frames] : strips) {
        EXPECT_EQ(distinct_cells(shipped_image(file), 0, frames), frames) << file;
    }
}

TEST(Media, EveryCharacterOfTheFontIsItsOwn) {
    const engine::Image font = shipped_image("klbfont.png");
    ASSERT_EQ(std::pair(font.width, font.height), std::pair(256, 128));
    EXPECT_EQ(distinct_cells(font, ' ', 1), 0);
    // The codes from '!' to '~' run from 33 to 126, which makes 94 characters.
    EXPECT_EQ(distinct_cells(font, '!', 94), 94);
}

TEST(Media, SoundsAreMatchedAndDoNotClick) {
    constexpr std::ptrdiff_t header = 22;  // in samples
    constexpr double full_scale = 32768;
    const std::map<std::string, double> longest{
        {"slam2.wav", 1}, {"scrape2.wav", 0.29}, {"crunch.wav", 1}, {"warning.wav", 1}};
    for (const auto& [file, seconds] : longest) {
        SCOPED_TRACE(file);
        Samples samples = samples_of(media_folder / file);
        // The erase below would run past the end of a shorter file, and front and back need at
        // least one sample left after it.
        ASSERT_GT(std::ssize(samples), header);
        samples.erase(samples.begin(), samples.begin() + header);
        // At 22050 samples a second, the 0.29 seconds of scrape2.wav allow at most 6394 samples.
        EXPECT_LT(std::ssize(samples), seconds * 22050);
        EXPECT_THAT(peak_of(samples) / full_scale, AllOf(Ge(0.5), Le(0.9)));
        EXPECT_LT(peak_of({samples.front(), samples.back()}) / full_scale, 0.001);
    }
}

}  // namespace
