#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tools {

/// A binary file in the making. Numbers go in low byte first, whatever the machine's own order.
class Bytes {
public:
    void add_text(std::string_view text) {
        for (const char letter : text) bytes_.push_back(static_cast<std::uint8_t>(letter));
    }

    void add_8(std::size_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }

    void add_16(std::size_t value) {
        add_8(value);
        add_8(value >> 8U);
    }

    void add_32(std::size_t value) {
        add_16(value);
        add_16(value >> 16U);
    }

    std::span<const std::uint8_t> all() const { return bytes_; }

    /// Throws unless all of it reached the file.
    void save(const std::filesystem::path& path) const {
        std::ofstream file(path, std::ios::binary);
        for (const std::uint8_t byte : bytes_) file.put(static_cast<char>(byte));
        file.close();
        if (!file) throw std::runtime_error("cannot write " + path.string());
    }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace tools
