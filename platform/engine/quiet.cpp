/*
 * Points the standard error stream at nothing while an object lives, and back at its old target
 * afterwards.
 */
#include "platform/engine/quiet.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietStderr::QuietStderr() : real_stderr_(dup(STDERR_FILENO)) {
    // Without a saved copy there would be no way back, so the stream is left alone.
    if (real_stderr_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    // The stream now has its own duplicate, so this descriptor is no longer needed.
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (real_stderr_ < 0) return;
    dup2(real_stderr_, STDERR_FILENO);
    close(real_stderr_);
}

}  // namespace engine
