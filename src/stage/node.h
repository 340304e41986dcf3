#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"
#include "stage/tint.h"

namespace thimble::stage {

// Names a drawing of the asset library. The stage never looks inside one.
enum class DrawingId : std::uint32_t {};

// A clip, a button or a drawing of the display tree. Children are drawn in order, the last on top.
class Node {
public:
    explicit Node(std::string name = {}) : name(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;        // The instance name; empty for mere grouping and for drawings.
    std::string_view sheet;  // The file that drew it, for error messages.
    bool is_button = false;  // A button has a pressed look and a hand cursor.
    bool visible = true;
    Transform transform;
    Tint tint;
    std::optional<DrawingId> drawing;
    std::optional<DrawingId> mask;  // Nothing of this node shows, or is hit, outside its mask.
    std::function<void()> on_tap;

    Node& add_child(std::unique_ptr<Node> child);
    void remove_children() { children_.clear(); }

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }

    // True for `outer` itself and for all that it holds.
    [[nodiscard]] bool is_within(const Node& outer) const;

    // The child of that name, looking through unnamed groups; null if there is none.
    [[nodiscard]] Node* find(std::string_view child_name) const;
    // The same, but a missing child is an AssetError.
    [[nodiscard]] Node& child(std::string_view child_name) const;
    // `child("curl", 9)` is the child `curl_9`.
    [[nodiscard]] Node& child(std::string_view stem, int number) const;

private:
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

using Nodes = std::vector<Node*>;

// "curl" and 9 make "curl_9".
std::string numbered(std::string_view stem, int number);

void tint(const Nodes& nodes, Tint offsets);
void set_visible(const Nodes& nodes, bool visible);

}  // namespace thimble::stage
