#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace thimble::desktop {

// Silences standard error while it lives. The system's sound and display libraries print a page of
// complaints when they find no device, and the player is better served by one line of ours.
class QuietStderr {
public:
    QuietStderr() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace thimble::desktop
