#pragma once

#include <algorithm>
#include <cstdint>

namespace thimble::stage {

// Offsets added to every pixel of a node, each channel stopping at 255. Alpha is never touched.
struct Tint {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // A tinted node inside a tinted node shows both.
    constexpr Tint operator+(Tint other) const {
        constexpr auto add = [](int a, int b) {
            return static_cast<std::uint8_t>(std::min(255, a + b));
        };
        return {add(red, other.red), add(green, other.green), add(blue, other.blue)};
    }

    bool operator==(const Tint&) const = default;
};

}  // namespace thimble::stage
