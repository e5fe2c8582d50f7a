/*
 * Reads files line by line on eight numbered channels, and changes the folder that relative names
 * start from. Opening, testing, reading and closing all reach their stream through `stream_of`,
 * which ends the program on a channel outside 0 to 7. A closed channel holds a fresh stream
 * without a file, so it counts as being at its end.
 */
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"
#include "platform/program.h"

namespace fs = std::filesystem;
using engine::Status;

namespace {

constexpr std::size_t longest_line = 1023;

std::array<std::ifstream, 8> channels;

std::ifstream& stream_of(int channel) {
    if (channel < 0 || channel >= std::ssize(channels)) engine::end_with(Status::out_of_bounds);
    return channels[static_cast<std::size_t>(channel)];
}

bool same_but_for_case(const String& a, const String& b) {
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The file itself if it exists, else one beside it whose name differs only in letter case, else nothing.
fs::path find_in_any_case(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) return file;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // A folder that cannot be listed gives the end iterator, and so does a failed step, so the
    // search then finds nothing instead of throwing.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (same_but_for_case(entry->path().filename(), file.filename())) return entry->path();
    }
    return {};
}

}  // namespace

void set_current_dir(const String& path) {
    std::error_code error;
    fs::current_path(path, error);
    engine::status = error ? Status::no_such_file : Status::success;
    engine::log((error ? "Cannot change folder to " : "Changed folder to ") + path);
    if (error) complain(path, "cannot open the folder");
}

void open_file(int channel, const String& file, int /*mode*/) {
    // Checks the channel and drops its old file first, so a failed opening leaves the channel
    // empty.
    close_file(channel);
    std::ifstream& stream = stream_of(channel);
    const fs::path found = find_in_any_case(file);
    std::error_code ignored;
    if (fs::is_regular_file(found, ignored)) stream.open(found, std::ios::binary);
    engine::status = stream.is_open() ? Status::success : Status::no_such_file;
    if (!stream.is_open()) complain(file, "cannot open the file");
}

bool end_of_file(int channel) {
    engine::clear_status();
    return stream_of(channel).peek() == std::ifstream::traits_type::eof();
}

void read_line(int channel, String& target) {
    if (end_of_file(channel)) engine::end_with(Status::no_such_file);
    target.clear();
    // One byte more than the limit is kept at first, so that a CR at the cut is not taken for a line end.
    for (char byte = 0; stream_of(channel).get(byte) && byte != '\n';) {
        // Bytes beyond 1024 are read but dropped, so the next call starts on the next line.
        if (target.size() <= longest_line) target += byte;
    }
    // A line of 1023 bytes and a CR fills all 1024 places, and the one pop removes the CR; in a
    // longer line it removes the byte over the limit.
    if (target.size() > longest_line || target.ends_with('\r')) target.pop_back();
}

void close_file(int channel) {
    engine::clear_status();
    stream_of(channel) = {};
}

void engine::close_files() { channels = {}; }
