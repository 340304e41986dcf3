#pragma once

#include "stage/draw_list.h"

namespace thimble::stage {

// Knows which points a drawing paints.
class Ink {
public:
    virtual ~Ink() = default;
    virtual bool covers(const Shape& shape, Point point) = 0;
};

// The node that owns the topmost paint under `point`, or null.
const Node* hit_test(const DrawList& list, Point point, Ink& ink);

}  // namespace thimble::stage
