/*
 * Flattens the visible tree into marks, a node before its children, so that later marks lie on
 * top. `collect` takes its mark by value: what a node adds reaches its descendants but not its
 * siblings.
 */
#include "stage/draw_list.h"

namespace thimble::stage {
namespace {

constexpr double pressed_sink = 2;  // Stage units.

void collect(const Node& node, Mark mark, const Node* pressed, DrawList& list) {
    mark.shape.transform = mark.shape.transform * node.transform;
    mark.tint = mark.tint + node.tint;
    if (!node.name.empty()) mark.target = &node;
    if (&node == pressed && node.is_button) {
        mark.pressed = true;
        // Added after scaling, so a button sinks 2 units at any zoom, along with all it holds.
        mark.shape.transform.y += pressed_sink;
    }
    if (node.mask) mark.mask = Shape{*node.mask, mark.shape.transform};
    if (node.drawing) {
        mark.shape.drawing = *node.drawing;
        list.push_back(mark);
    }
    for (const auto& child : node.children()) {
        if (child->visible) collect(*child, mark, pressed, list);
    }
}

}  // namespace

DrawList draw_list(const Node& root, const Node* pressed) {
    Mark outermost;
    outermost.target = &root;
    DrawList list;
    if (root.visible) collect(root, outermost, pressed, list);
    return list;
}

}  // namespace thimble::stage
