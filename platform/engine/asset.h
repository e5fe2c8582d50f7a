#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

using Bytes = std::span<const std::uint8_t>;

/// Thrown, with the reason, for a picture, font or sound that cannot be used.
struct BadAsset : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Hands a file's bytes to `use`. If the file cannot be read, or `use` throws `BadAsset`, it complains.
void load_asset(const std::string& file, const std::function<void(Bytes)>& use);

/// Reads bytes front to back. Reading past their end throws `BadAsset`.
class Reader {
public:
    explicit Reader(Bytes bytes) : rest_(bytes) {}

    /// The next `count` bytes.
    Bytes take(std::size_t count);

    /// The next one to four bytes, as a little-endian number.
    std::uint32_t number(std::size_t size);

    /// Steps over `text` if that is what comes next.
    bool skip_text(std::string_view text);

private:
    Bytes rest_;
};

}  // namespace engine
