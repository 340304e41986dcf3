/*
 * Builds and searches the display tree. A parent owns its children and each child points back to
 * its parent, which `is_within` follows upwards. The lookups go downwards and see an unnamed
 * group's children as if they were the parent's own.
 */
#include "stage/node.h"

#include "stage/asset_error.h"

namespace thimble::stage {

Node& Node::add_child(std::unique_ptr<Node> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

bool Node::is_within(const Node& outer) const {
    return this == &outer || (parent_ != nullptr && parent_->is_within(outer));
}

Node* Node::find(std::string_view child_name) const {
    for (const auto& child : children_) {
        // Depth first, in child order, so the first match wins. A named child that doesn't match
        // is not entered: what it holds must be sought through it.
        if (child->name.empty()) {
            if (Node* inner = child->find(child_name)) return inner;
        } else if (child->name == child_name) {
            return child.get();
        }
    }
    return nullptr;
}

Node& Node::child(std::string_view child_name) const {
    if (Node* found = find(child_name)) return *found;
    throw AssetError(sheet, "the clip '" + name + "' lacks '" + std::string(child_name) + "'");
}

Node& Node::child(std::string_view stem, int number) const {
    return child(numbered(stem, number));
}

std::string numbered(std::string_view stem, int number) {
    return std::string(stem).append("_").append(std::to_string(number));
}

void tint(const Nodes& nodes, Tint offsets) {
    for (Node* node : nodes) node->tint = offsets;
}

void set_visible(const Nodes& nodes, bool visible) {
    for (Node* node : nodes) node->visible = visible;
}

}  // namespace thimble::stage
