#pragma once

#include <string_view>

#include "stage/node.h"

namespace thimble {

// The numbered buttons of one kind: `lips_color` is `lips_color_1` to `lips_color_32`.
struct ButtonRun {
    std::string_view stem;
    int last = 0;
    bool has_gaps = false;  // No buttons 16 and 28.

    // Calls `visit(button, number)` for each, in ascending order.
    template <typename Visit>
    void for_each(const stage::Node& panel, Visit visit) const {
        for (int number = 1; number <= last; ++number) {
            if (has_gaps && (number == 16 || number == 28)) continue;
            visit(panel.child(stem, number), number);
        }
    }
};

}  // namespace thimble
