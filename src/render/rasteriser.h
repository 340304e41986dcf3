#pragma once

#include "render/raster.h"
#include "render/svg_library.h"

namespace thimble::render {

// Paints a drawing under `to_pixels`, keeping what falls in a view of that width and height.
// Throws AssetError.
Sprite rasterise(const SvgLibrary::Drawing& drawing, const stage::Transform& to_pixels, int width,
                 int height);

// librsvg sets itself up on first use. A thread with time to spare can get that done early.
void warm_up_rasteriser();

}  // namespace thimble::render
