#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "desktop/dialog.h"
#include "platform/storage.h"

namespace thimble::desktop {

// Takes each photo through the save dialog to a file, one at a time. A photo is let go only once
// it is written or the player has cancelled.
class PhotoSaver final : public platform::Storage {
public:
    struct Setup {
        std::string dialog_program;
        std::filesystem::path folder;  // Where the dialog opens.
        std::function<void()> wake;    // Asks, from any thread, for a call of `poll`.
        std::function<void(const std::string&)> tell;  // Reaches the player without a dialog.
    };

    explicit PhotoSaver(Setup setup) : setup_(std::move(setup)) {}

    [[nodiscard]] platform::Permission permission() const override {
        return platform::Permission::granted;
    }
    std::shared_ptr<platform::FileHandle> new_file_handle() override;

    // Acts on a dialog that has closed, and opens the next.
    void poll();
    [[nodiscard]] bool busy() const { return !photos_.empty(); }

private:
    class Handle;

    struct Photo {
        platform::Bytes bytes;
        std::string name;
    };

    void ask_where();
    void save_as(const std::filesystem::path& file);
    void save_unasked();

    Setup setup_;
    std::deque<Photo> photos_;  // The first is the one that the dialog is about.
    std::optional<Dialog> dialog_;
    bool explaining_failure_ = false;
};

}  // namespace thimble::desktop
