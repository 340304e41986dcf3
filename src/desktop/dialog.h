#pragma once

#include <gio/gio.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/c_handle.h"

namespace thimble::desktop {

// One of the desktop's own dialogs. It is a process of its own, so the game's window stays alive
// beside it; and it closes with this object, or with the game however that ends.
class Dialog {
public:
    enum class Outcome { open, accepted, cancelled, unavailable };

    // `wake` is called, perhaps from another thread, once the outcome is no longer `open`.
    Dialog(const std::vector<std::string>& command, const std::function<void()>& wake);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    [[nodiscard]] Outcome outcome() const { return outcome_; }
    // What an accepted dialog printed, without the line end.
    [[nodiscard]] const std::string& answer() const { return answer_; }

private:
    Outcome wait();

    platform::CHandle<GSubprocess, g_object_unref> process_;
    platform::CHandle<GCancellable, g_object_unref> cancel_{g_cancellable_new()};
    std::string answer_;
    std::atomic<Outcome> outcome_ = Outcome::open;
    std::jthread waiter_;
};

}  // namespace thimble::desktop
