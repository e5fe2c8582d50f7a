// Synthesises the game's sounds. The recipes are in effects.cpp.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/sounds/effects.h"
#include "tools/sounds/wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: makesounds OUT_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path out = argv[1];
        // A directory that already exists is fine here; a failure to create one throws, and the
        // handler below turns that into a message and a failing exit status.
        std::filesystem::create_directories(out);
        // Each sound is built, encoded and saved before the next begins, so an exception part-way
        // leaves the earlier files in place.
        sounds::encode_wav(sounds::slam()).save(out / "slam2.wav");
        sounds::encode_wav(sounds::scrape()).save(out / "scrape2.wav");
        sounds::encode_wav(sounds::crunch()).save(out / "crunch.wav");
        sounds::encode_wav(sounds::warning()).save(out / "warning.wav");
    } catch (const std::exception& error) {
        std::cerr << "makesounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
