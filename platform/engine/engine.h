#pragma once

#include <filesystem>

namespace engine {

/// The program's whole life: settings, start-up, `mainprogram`, shutdown. Returns the exit code.
int run(const std::filesystem::path& log_file);

}  // namespace engine
