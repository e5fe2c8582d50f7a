#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Deletes the old log at this absolute path, and sends later lines there.
void start_log(const std::filesystem::path& file);

/// Appends a line. Where the log's folder does not exist, nothing happens.
void log(const std::string& line);

}  // namespace engine
