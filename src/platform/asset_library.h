#pragma once

#include <memory>
#include <string_view>

#include "stage/node.h"

namespace thimble::platform {

class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    // A fresh copy of the clip with that class name, such as "Quorvel_Main". Throws AssetError.
    virtual std::unique_ptr<stage::Node> instantiate(std::string_view class_name) = 0;
};

}  // namespace thimble::platform
