#pragma once

namespace thimble::stage {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

// Where a thing stands in its parent: scaled about its origin, then moved.
struct Transform {
    double x = 0;
    double y = 0;
    double scale = 1;

    [[nodiscard]] constexpr Point apply(Point inner) const {
        return {x + inner.x * scale, y + inner.y * scale};
    }

    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = apply({inner.x, inner.y});
        return {origin.x, origin.y, scale * inner.scale};
    }

    bool operator==(const Transform&) const = default;
};

}  // namespace thimble::stage
