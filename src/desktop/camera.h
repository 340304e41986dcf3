#pragma once

#include "platform/capture.h"
#include "render/svg_library.h"

namespace thimble::desktop {

// Photographs the stage under `root` with the window's own renderer, and encodes real JPEG.
class Camera final : public platform::Capture {
public:
    Camera(const render::SvgLibrary& library, const stage::Node& root)
        : library_(library), root_(root) {}

    void draw_stage(platform::Picture& picture) override;
    platform::Bytes encode_jpeg(const platform::Picture& picture, int quality) override;

private:
    const render::SvgLibrary& library_;
    const stage::Node& root_;
};

}  // namespace thimble::desktop
