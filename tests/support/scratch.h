#pragma once

#include <filesystem>
#include <string>

/// An empty folder that is the working directory while it lives, and is deleted afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

/// Writes exactly these bytes, making folders as needed.
void write_file(const std::filesystem::path& file, const std::string& bytes);

/// The file's bytes, or "" if there is no such file.
std::string read_file(const std::filesystem::path& file);
