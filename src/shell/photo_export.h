#pragma once

#include <memory>
#include <string>

#include "platform/storage.h"

namespace thimble {

class PhotoExport {
public:
    PhotoExport(platform::Capture& capture, platform::Storage& storage, std::string file_name)
        : capture_(capture), storage_(storage), file_name_(std::move(file_name)) {}

    // Captures the stage as it stands and offers it as a JPEG, once storage is permitted.
    void save_pic();

private:
    platform::Capture& capture_;
    platform::Storage& storage_;
    std::string file_name_;
    std::shared_ptr<platform::FileHandle> fr;  // The file handle of the latest photo.
};

}  // namespace thimble
