#pragma once

#include <optional>

#include "render/raster.h"
#include "stage/tint.h"

namespace thimble::render {

// How a sprite is changed on its way into a picture.
struct Finish {
    stage::Tint tint;
    bool pressed = false;
    std::optional<Sprite> mask;
};

// Blends `sprite` over `picture`, touching nothing outside `area`.
void blend(platform::Picture& picture, Rect area, const Sprite& sprite, const Finish& finish);

}  // namespace thimble::render
