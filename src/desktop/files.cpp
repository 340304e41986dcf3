/*
 * Finds the folders that the game reads from and saves to, picks unused file names, and writes
 * files whole. Problems in looking for a folder or a name mostly lead to a fallback, while a
 * failed write throws.
 */
#include "desktop/files.h"

#include <glib.h>

#include <stdexcept>
#include <string>

#include "platform/c_handle.h"

namespace thimble::desktop {

namespace fs = std::filesystem;

fs::path assets_folder() {
    // The link names the running program itself, so the working directory makes no difference.
    const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = program_folder / "assets";
    return fs::weakly_canonical(fs::exists(beside) ? beside
                                                   : program_folder / THIMBLE_INSTALLED_ASSETS);
}

fs::path pictures_folder() {
    const fs::path home = g_get_home_dir();
    const char* const configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    const fs::path pictures = configured != nullptr ? configured : home / "Pictures";
    std::error_code unreadable;
    // With an error code, a missing or unreadable folder gives false instead of an exception, and
    // home is used.
    return fs::is_directory(pictures, unreadable) ? pictures : home;
}

fs::path free_name(const fs::path& file) {
    fs::path candidate = file;
    std::error_code unreadable;
    // Looks at a link itself rather than its target, so a dangling link also counts as a name
    // taken.
    for (int number = 2; fs::exists(fs::symlink_status(candidate, unreadable)); ++number) {
        // Built from `file` each time and not from the last candidate, which would give "Quorvel 2
        // 3.jpg".
        candidate.replace_filename(file.stem().string() + ' ' + std::to_string(number) +
                                   file.extension().string());
    }
    return candidate;
}

void write_safely(const fs::path& file, const platform::Bytes& bytes) {
    // The rename would replace a device or a pipe rather than write to it.
    if (std::error_code unreadable; fs::is_other(file, unreadable)) {
        throw std::runtime_error(file.string() + " is not an ordinary file");
    }
    // The first flag asks for the replacement by rename, the second for the data to be flushed to
    // disk as well.
    constexpr auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                              G_FILE_SET_CONTENTS_DURABLE);
    constexpr int mode = 0666;
    GError* error = nullptr;
    g_file_set_contents_full(file.c_str(), reinterpret_cast<const char*>(bytes.data()),
                             std::ssize(bytes), flags, mode, &error);
    // The exception copies the message before the handle frees the error.
    if (const platform::CHandle<GError, g_error_free> failure{error}) {
        throw std::runtime_error(failure->message);
    }
}

}  // namespace thimble::desktop
