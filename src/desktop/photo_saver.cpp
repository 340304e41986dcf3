/*
 * Saves photos one at a time, asking for a place for each in a separate dialog process. Handles
 * add photos to a queue, and `poll` moves the work on, both after each addition and whenever a
 * dialog wakes the event loop. The photo in hand stays first in the queue until it is written,
 * cancelled or given up.
 */
#include "desktop/photo_saver.h"

#include <utility>

#include "desktop/files.h"
#include "desktop/report.h"

namespace thimble::desktop {
namespace {

std::string not_saved(const std::exception& reason) {
    return std::string("The photo could not be saved. ") + reason.what();
}

}  // namespace

// Refers to the saver without owning it, so the saver has to outlive every handle it gives out.
class PhotoSaver::Handle final : public platform::FileHandle {
public:
    explicit Handle(PhotoSaver& saver) : saver_(saver) {}

    void request_permission(std::function<void(platform::Permission)> on_answer) override {
        on_answer(saver_.permission());
    }

    void save(platform::Bytes bytes, std::string suggested_name) override {
        saver_.photos_.push_back({std::move(bytes), std::move(suggested_name)});
        saver_.poll();
    }

private:
    PhotoSaver& saver_;
};

std::shared_ptr<platform::FileHandle> PhotoSaver::new_file_handle() {
    return std::make_shared<Handle>(*this);
}

// Does nothing while a dialog is open, so it may be called at any time, even for a wake that has
// already been dealt with.
void PhotoSaver::poll() {
    if (dialog_ && dialog_->outcome() != Dialog::Outcome::open) {
        const Dialog::Outcome outcome = dialog_->outcome();
        // Copied, because the next line destroys the dialog that holds it.
        const std::string answer = dialog_->answer();
        dialog_.reset();
        if (std::exchange(explaining_failure_, false)) {
            // The photo is still first in line, so its dialog comes again.
        } else if (outcome == Dialog::Outcome::accepted) {
            save_as(answer);
        } else if (outcome == Dialog::Outcome::unavailable) {
            save_unasked();
        } else {
            photos_.pop_front();
        }
    }
    // `save_as` may just have opened a dialog to explain a failure, in which case the next
    // question waits for that one to close.
    if (!dialog_ && busy()) ask_where();
}

void PhotoSaver::ask_where() {
    dialog_.emplace(
        std::vector<std::string>{setup_.dialog_program, "--file-selection", "--save",
                                 "--confirm-overwrite", "--title=Save your photo",
                                 "--filename=" + (setup_.folder / photos_.front().name).string()},
        setup_.wake);
}

void PhotoSaver::save_as(const std::filesystem::path& file) try {
    // Throws before the photo is removed, so after a failure it is still there to be tried again
    // in another place.
    write_safely(file, photos_.front().bytes);
    photos_.pop_front();
} catch (const std::runtime_error& reason) {
    report(not_saved(reason));
    // Tells `poll` that the next dialog to close is only a message, whose outcome must not be
    // taken for an answer about the photo.
    explaining_failure_ = true;
    dialog_.emplace(
        std::vector<std::string>{setup_.dialog_program, "--error", "--no-markup",
                                 "--title=Photo not saved", "--text=" + not_saved(reason)},
        setup_.wake);
}

void PhotoSaver::save_unasked() {
    // No dialog has confirmed an overwrite here, so an unused name is chosen.
    const std::filesystem::path file = free_name(setup_.folder / photos_.front().name);
    try {
        write_safely(file, photos_.front().bytes);
        setup_.tell("The photo is saved as " + file.string());
    } catch (const std::runtime_error& reason) {
        setup_.tell(not_saved(reason));
    }
    // Removed even if the write failed. Otherwise `poll` would ask again, find no dialog again and
    // repeat the failure without end.
    photos_.pop_front();
}

}  // namespace thimble::desktop
