#pragma once

namespace engine {

/// Discards stderr while it lives. The system's libraries print a line for every device that they try in
/// vain, and would bury our one line that says what is wrong.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int real_stderr_;
};

}  // namespace engine
