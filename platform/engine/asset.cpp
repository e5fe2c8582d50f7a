/*
 * Reads a whole file into memory, lends its bytes to a callback, and steps through such bytes with
 * bounds checks. `load_asset` catches `BadAsset` from the reading and from the callback alike, so
 * either leaves the same status.
 */
#include "platform/engine/asset.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/status.h"
#include "platform/program.h"

namespace engine {
namespace {

constexpr std::uintmax_t largest_file = std::uintmax_t{32} << 20;

std::vector<std::uint8_t> read_whole(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw BadAsset("cannot open the file");
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > largest_file) throw BadAsset("the file is too large");

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw BadAsset("cannot read the file");
    }
    return bytes;
}

}  // namespace

void load_asset(const std::string& file, const std::function<void(Bytes)>& use) {
    clear_status();
    try {
        // The buffer is a temporary that dies once `use` returns, so `use` must copy whatever it
        // wants to keep.
        use(read_whole(file));
    } catch (const BadAsset& reason) {
        status = Status::no_such_file;
        complain(file, reason.what());
    }
}

Bytes Reader::take(std::size_t count) {
    if (count > rest_.size()) throw BadAsset("the file is cut short");
    const Bytes taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::uint32_t Reader::number(std::size_t size) {
    const Bytes bytes = take(size);
    std::uint32_t value = 0;
    // Starts from the last byte, the highest: 0x34 0x12 gives 0x12, then 0x1234.
    for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

bool Reader::skip_text(std::string_view text) {
    // The length is compared first, so `memcmp` stays within the bytes left. On a mismatch nothing
    // is consumed.
    if (rest_.size() < text.size() || std::memcmp(rest_.data(), text.data(), text.size()) != 0) return false;
    take(text.size());
    return true;
}

}  // namespace engine
