#pragma once

namespace engine {

/// The values double as exit codes.
enum class Status { success = 0, no_such_file = 3, out_of_memory = 7, out_of_bounds = 9 };

/// How the latest operation went, or why the program is ending.
inline Status status = Status::success;

/// Every operation on the screen, the buttons, a slot or a file starts with this, so no failure lingers.
inline void clear_status() { status = Status::success; }

/// Thrown to end the program from any depth; `engine::run` catches it and shuts down.
struct ProgramEnd {
    int exit_code;
};

/// Ends the program for a failure that it cannot go on from.
[[noreturn]] inline void end_with(Status failure) {
    status = failure;
    throw ProgramEnd{.exit_code = static_cast<int>(failure)};
}

}  // namespace engine
