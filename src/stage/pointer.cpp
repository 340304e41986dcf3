#include "stage/pointer.h"

#include <utility>

namespace thimble::stage {

void Pointer::move(const Node& root, Point point) {
    over_ = hit_test(draw_list(root), point, ink_);
    over_button_ = over_ != nullptr && over_->is_button;
}

void Pointer::press(const Node& root, Point point) {
    move(root, point);
    held_ = over_;
}

void Pointer::release(const Node& root, Point point) {
    move(root, point);
    if (std::exchange(held_, nullptr) != over_) return;

    // Copied before any runs: a handler may destroy the nodes that hold them.
    std::vector<std::function<void()>> handlers;
    for (const Node* node = over_; node != nullptr; node = node->parent()) {
        if (node->on_tap) handlers.push_back(node->on_tap);
    }
    for (const auto& handler : handlers) handler();
}

}  // namespace thimble::stage
