#pragma once

#include <cmath>

#include "render/rect.h"
#include "stage/geometry.h"

namespace thimble::render {

// What a picture shows of the stage, and how large.
struct View {
    // The window shows the 900 by 600 stage and the picker rail to the left of it.
    static constexpr int window_left = -100;
    static constexpr int window_width = 1000;
    static constexpr int window_height = 600;

    static View window(double scale = 1) {
        return {static_cast<int>(std::lround(window_width * scale)),
                static_cast<int>(std::lround(window_height * scale)),
                {.x = -window_left * scale, .scale = scale}};
    }

    [[nodiscard]] Rect area() const { return {0, 0, width, height}; }

    [[nodiscard]] stage::Point to_stage(stage::Point pixel) const {
        return {(pixel.x - to_pixels.x) / to_pixels.scale,
                (pixel.y - to_pixels.y) / to_pixels.scale};
    }

    bool operator==(const View&) const = default;

    int width = 0;
    int height = 0;
    stage::Transform to_pixels;
};

}  // namespace thimble::render
