// Takes any bytes for the level file, and plays it with the real drawing. The last few also choose the keys.

#include <algorithm>
#include <span>

#include "tests/game/devices.h"
#include "tests/support/media.h"

namespace {

constexpr std::size_t most_presses = 12;

/// A Media folder with the pictures that a level puts in different places. Without the rest, which would only
/// be drawn the same way every time, there is time for many more inputs.
struct Stage : ScratchFolder {
    Stage() {
        for (const char* file : {"klbfont.png", "blockempty.bmp", "blockyellow.bmp", "blockred.bmp",
                                 "gate.bmp", "still0.bmp", "wright.bmp", "pleft.bmp", "jumping.bmp"}) {
            write_file(path() / "Media" / file, read_file(media_folder / file));
        }
        engine::back_buffer = engine::Canvas(320, 240);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Stage stage;
    std::filesystem::current_path(stage.path());
    write_file("Media/originalextended.klb", {data, data + size});

    constexpr std::string_view letters = "RRRRRLLLUUDDDSET";
    std::string keys = "E";
    for (const std::uint8_t byte : std::span(data, size).last(std::min(size, most_presses))) {
        keys += letters[byte % letters.size()];
    }
    run_mainprogram(taps(keys), {});
    return 0;
}
