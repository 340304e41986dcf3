#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace thimble::stage {

// An asset that is missing, malformed or lacks a name. The message begins with the file.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, const std::string& problem)
        : std::runtime_error(std::string(file) + ": " + problem) {}
};

}  // namespace thimble::stage
