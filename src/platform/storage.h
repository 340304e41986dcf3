#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/capture.h"

namespace thimble::platform {

enum class Permission { unknown, denied, granted };

class PermissionRequestFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The way to one saved file.
class FileHandle {
public:
    virtual ~FileHandle() = default;

    // The platform keeps `on_answer` until it has run it, once, as a later event.
    // Throws PermissionRequestFailed if it cannot even ask.
    virtual void request_permission(std::function<void(Permission)> on_answer) = 0;
    // Opens the save dialog and returns at once; the rest is between the platform and the player.
    virtual void save(Bytes bytes, std::string suggested_name) = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    [[nodiscard]] virtual Permission permission() const = 0;
    virtual std::shared_ptr<FileHandle> new_file_handle() = 0;
};

}  // namespace thimble::platform
