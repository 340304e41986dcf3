#pragma once

#include "stage/hit_test.h"

namespace thimble::stage {

// A mouse or a finger. A press and a release on the same node are a tap, which runs the node's
// `on_tap` and then those of the nodes around it.
class Pointer {
public:
    explicit Pointer(Ink& ink) : ink_(ink) {}

    void move(const Node& root, Point point);
    void press(const Node& root, Point point);
    void release(const Node& root, Point point);
    // Forgets a press without tapping.
    void cancel() { held_ = nullptr; }

    // The node to draw with a pressed look, or null.
    [[nodiscard]] const Node* pressed() const { return held_ == over_ ? held_ : nullptr; }
    [[nodiscard]] bool over_button() const { return over_button_; }

private:
    Ink& ink_;
    // Only ever compared between events, so the tree is free to drop them.
    const Node* held_ = nullptr;
    const Node* over_ = nullptr;
    bool over_button_ = false;
};

}  // namespace thimble::stage
