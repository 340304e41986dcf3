#pragma once

#include <filesystem>

#include "platform/capture.h"

namespace thimble::desktop {

// Beside the program in a build tree, or under the prefix that it was installed to.
std::filesystem::path assets_folder();

// The player's pictures folder, or else home.
std::filesystem::path pictures_folder();

// `file` if nothing is there yet; otherwise "Quorvel 2.jpg", "Quorvel 3.jpg" and so on.
std::filesystem::path free_name(const std::filesystem::path& file);

// Writes a temporary file and renames it, so a failure leaves an existing file as it was.
// Throws std::runtime_error with the reason.
void write_safely(const std::filesystem::path& file, const platform::Bytes& bytes);

}  // namespace thimble::desktop
