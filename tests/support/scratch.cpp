/*
 * Gives a test its own working directory under the system's temporary folder, and reads and writes
 * whole files without changing a byte.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "kolbratwiz-XXXXXX";
    // Replaces the X's in `name` itself with the letters of the new folder.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so errors are dropped.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& file, const std::string& bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& file) {
    std::ostringstream bytes;
    // If the file cannot be opened nothing is inserted, and the result is "".
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}
