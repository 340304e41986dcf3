#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace thimble::platform {

using Bytes = std::vector<std::uint8_t>;

class Capture {
public:
    virtual ~Capture() = default;

    // Draws the stage over `picture`, one pixel to a unit, from the stage's top-left corner.
    virtual void draw_stage(Picture& picture) = 0;
    // `quality` runs from 1 to 100.
    virtual Bytes encode_jpeg(const Picture& picture, int quality) = 0;
};

}  // namespace thimble::platform
