/*
 * Runs a dialog program as a child process and turns its exit status and output into an outcome.
 * The constructor starts the process, and a thread blocks in `wait` until it ends, then stores the
 * outcome and calls `wake`. The answer is written before the atomic outcome, so read it only once
 * the outcome is no longer `open`.
 */
#include "desktop/dialog.h"

#include <sys/prctl.h>

#include <csignal>

namespace thimble::desktop {
namespace {

// Runs in the child between fork and exec. Linux sends this signal when the thread that spawned
// the child ends, so dialogs must be started from a thread that outlasts them.
void die_with_parent(gpointer /*unused*/) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// No shell is involved, so a file name is never more than a file name.
GSubprocess* spawn(const std::vector<std::string>& command) {
    std::vector<const char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(word.c_str());
    // The array must end in a null pointer. The other entries point into `command`, which has to
    // stay unchanged until the spawn returns.
    arguments.push_back(nullptr);

    const platform::CHandle<GSubprocessLauncher, g_object_unref> launcher(
        g_subprocess_launcher_new(static_cast<GSubprocessFlags>(
            G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE)));
    // In a plain C locale the dialog would turn every accented letter of a name into '?'.
    g_subprocess_launcher_setenv(launcher.get(), "CHARSET", "UTF-8", TRUE);
    g_subprocess_launcher_set_child_setup(launcher.get(), die_with_parent, nullptr, nullptr);
    return g_subprocess_launcher_spawnv(launcher.get(), arguments.data(), nullptr);
}

}  // namespace

// The thread is the last member, so everything it uses is built before it starts. It keeps its own
// copy of `wake`.
Dialog::Dialog(const std::vector<std::string>& command, const std::function<void()>& wake)
    : process_(spawn(command)), waiter_([this, wake] {
          outcome_ = process_ ? wait() : Outcome::unavailable;
          wake();
      }) {}

// Both calls make a blocked `wait` return. Then `waiter_`, destroyed first of the members, joins
// the thread while the others still exist.
Dialog::~Dialog() {
    if (process_) g_subprocess_force_exit(process_.get());
    g_cancellable_cancel(cancel_.get());
}

Dialog::Outcome Dialog::wait() {
    GSubprocess* const process = process_.get();
    GBytes* bytes = nullptr;
    g_subprocess_communicate(process, nullptr, cancel_.get(), &bytes, nullptr, nullptr);
    const platform::CHandle<GBytes, g_bytes_unref> printed(bytes);
    // There is no output if the wait was cancelled or failed, and a process killed by a signal has
    // no exit status to read.
    if (!printed || g_subprocess_get_if_exited(process) == FALSE) return Outcome::unavailable;

    const int status = g_subprocess_get_exit_status(process);
    if (status != 0) return status == 1 ? Outcome::cancelled : Outcome::unavailable;

    gsize size = 0;
    // The bytes carry no terminating null, so the length has to come from `size`.
    const auto* text = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    answer_.assign(text, text + size);
    if (answer_.ends_with('\n')) answer_.pop_back();
    return Outcome::accepted;
}

}  // namespace thimble::desktop
