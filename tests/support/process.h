#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/outcome.h"

/// Far more than anything takes, so that only a real failure runs into it, however busy the machine.
inline constexpr std::chrono::seconds patience{90};

/// Asks again and again until `condition` holds. False if the time runs out first.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds time = patience);

/// A running program, which is stopped when this goes. What it prints lands in the working directory.
class Process {
public:
    using Environment = std::map<std::string, std::string>;

    explicit Process(std::vector<std::string> command, const Environment& changes = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool has_ended();

    /// What it has printed on stdout so far.
    std::string out() const;

    /// Waits for its end. The exit code is -1 if that does not come, or comes by a signal.
    Outcome finish();

private:
    std::filesystem::path out_file_;
    std::filesystem::path err_file_;
    pid_t id_;
    std::optional<int> exit_code_;
};
