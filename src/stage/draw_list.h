#pragma once

#include <optional>
#include <vector>

#include "stage/node.h"

namespace thimble::stage {

// A drawing at its place on the stage.
struct Shape {
    DrawingId drawing{};
    Transform transform;

    bool operator==(const Shape&) const = default;
};

// One visible drawing, with all that it inherits from the nodes around it.
struct Mark {
    Shape shape;
    std::optional<Shape> mask;
    Tint tint;
    bool pressed = false;
    // What a tap on it lands on: the nearest named node. Valid until the tree next changes.
    const Node* target = nullptr;

    bool operator==(const Mark&) const = default;
};

// All that is visible, bottom first. The eye and the finger both read this, so they always agree.
using DrawList = std::vector<Mark>;

DrawList draw_list(const Node& root, const Node* pressed = nullptr);

}  // namespace thimble::stage
