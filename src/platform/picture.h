/*
 * Holds an image as one flat vector of pixels that callers reach through at(), or by pointer along
 * a row.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace thimble::platform {

// Rows of premultiplied 0xAARRGGBB pixels, top first, without padding.
struct Picture {
    using Pixel = std::uint32_t;

    Picture() = default;
    // The cast comes before the multiplication, so that the product is not computed in int, where
    // it could overflow.
    Picture(int width, int height, Pixel fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    [[nodiscard]] Pixel& at(int x, int y) { return pixels[index(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[index(x, y)]; }

    bool operator==(const Picture&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    // Nothing checks the range. In a picture 10 wide, x = 3 and y = 2 give 23, but x = 10 and y =
    // 2 give 30, the start of the next row.
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * width + x;
    }
};

inline constexpr Picture::Pixel opaque_white = 0xffffffff;

}  // namespace thimble::platform
