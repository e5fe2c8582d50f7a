#include "platform/engine/log.h"

#include <fstream>

namespace engine {
namespace {

std::filesystem::path log_file;

}  // namespace

void start_log(const std::filesystem::path& file) {
    log_file = file;
    std::error_code ignored;
    std::filesystem::remove(log_file, ignored);
}

// Opened anew for every line, so that the log is whole even when the power is cut.
void log(const std::string& line) { std::ofstream(log_file, std::ios::app) << line << '\n'; }

}  // namespace engine
