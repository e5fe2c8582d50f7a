/*
 * Starts a program with fork and exec, sends its stdout and stderr to two files, and polls for its
 * end. The constructor returns in the parent as soon as the child exists, so callers wait with
 * eventually() or finish(). The exit status is collected in has_ended(), which the other waiting
 * methods rely on.
 */
#include "tests/support/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "tests/support/scratch.h"

namespace {

// The counter keeps the names apart within one test process, and the absolute path still holds
// after a change of the working directory.
std::filesystem::path new_output_file() {
    static int count = 0;
    return std::filesystem::absolute("printed-" + std::to_string(++count));
}

[[noreturn]] void become(std::vector<std::string>& command, const Process::Environment& changes) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing running
    for (const auto& [name, value] : changes) setenv(name.c_str(), value.c_str(), /*overwrite=*/1);
    // One element more than the command has: the last pointer stays null, which is how execvp
    // finds the end.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp failed. The message goes to the child's stderr file.
    std::perror(arguments.front());
    std::fflush(stderr);
    // Leaves without the exit handlers and destructors copied from the test process.
    _exit(127);
}

}  // namespace

// Asks before it looks at the clock, so the condition is tried at least once.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

Process::Process(std::vector<std::string> command, const Environment& changes)
    : out_file_(new_output_file()), err_file_(new_output_file()) {
    std::fflush(nullptr);  // or the child would print our waiting output a second time
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    if (std::freopen(out_file_.c_str(), "w", stdout) == nullptr) _exit(127);
    if (std::freopen(err_file_.c_str(), "w", stderr) == nullptr) _exit(127);
    become(command, changes);
}

// Asks politely first and kills only what is still there after the wait. Once the program has
// ended, the second round does nothing.
Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (!has_ended()) kill(id_, signal);
        eventually([this] { return has_ended(); });
    }
}

// waitpid reports an end only once, so the result is kept. Later calls must not ask again, as the
// system may give the id to another process.
bool Process::has_ended() {
    int status = 0;
    if (!exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exit_code_.has_value();
}

std::string Process::out() const { return read_file(out_file_); }

Outcome Process::finish() {
    eventually([this] { return has_ended(); });
    return {exit_code_.value_or(-1), out(), read_file(err_file_)};
}
