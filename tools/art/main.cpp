// Makes the game's pictures and font from their sources. sources/layout.txt is the place to start reading.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/art/formats.h"
#include "tools/art/layout.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: makeart SOURCE_DIR OUT_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path sources = argv[1];
        const std::filesystem::path out = argv[2];
        const art::Palette palette(sources / "palette.txt");
        // All pictures are laid out before the output folder is made, so a fault in the sources
        // leaves nothing behind there. The saving goes file by file: if one fails, those before it
        // are already written.
        const std::vector<art::Picture> pictures = art::lay_out(sources / "layout.txt", palette);
        std::filesystem::create_directories(out);
        for (const art::Picture& picture : pictures)
            art::save(picture.pixels, palette, out / picture.file_name);
    } catch (const std::exception& error) {
        // Faults in the sources arrive here with file and line already in front.
        std::cerr << "makeart: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
