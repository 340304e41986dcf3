/*
 * Rectangle arithmetic for cutting areas to a view and joining them. Results are not normalised:
 * an overlap may come out with its edges crossed, so ask empty() before relying on width() or
 * height().
 */
#pragma once

#include <algorithm>

namespace thimble::render {

// Whole pixels. `right` and `bottom` are just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int width() const { return right - left; }
    [[nodiscard]] constexpr int height() const { return bottom - top; }
    [[nodiscard]] constexpr bool empty() const { return right <= left || bottom <= top; }

    [[nodiscard]] constexpr bool contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }

    [[nodiscard]] constexpr Rect moved(int x, int y) const {
        return {left + x, top + y, right + x, bottom + y};
    }

    // The overlap.
    constexpr Rect operator&(const Rect& other) const {
        // Areas that do not meet give crossed edges: 0 to 10 and 20 to 30 make left 20 and right
        // 10, which empty() reports.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    // The smallest rectangle around both.
    constexpr Rect operator|(const Rect& other) const {
        // An empty side is left out, or its corner would stretch the result.
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace thimble::render
