#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/canvas.h"
#include "tests/support/scratch.h"

/// The committed Media folder.
inline const std::filesystem::path media_folder = SOURCE_DIR "/Media";

/// One of its pictures, as the engine would draw it.
inline engine::Image shipped_image(const std::string& file) {
    const std::string text = read_file(media_folder / file);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const engine::Colour key = file.ends_with(".png") ? engine::Colour{0, 0, 0} : engine::Colour{255, 0, 128};
    return {engine::decode_picture(bytes), key};
}
