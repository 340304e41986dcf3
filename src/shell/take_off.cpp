#include "shell/take_off.h"

namespace thimble {
namespace {

// `uncovered`, if any, shows when an item comes off, whatever else is still worn.
void bind_items(const ItemGroup& items, stage::Node* uncovered = nullptr) {
    for (stage::Node* item : items.clips()) {
        item->on_tap = [item, uncovered] {
            item->visible = false;
            if (uncovered != nullptr) uncovered->visible = true;
        };
    }
}

}  // namespace

void bind_take_off(Figure& figure) {
    bind_items(figure.body_dress(1), &figure.truhani_1);
    bind_items(figure.body_dress(2));
    bind_items(figure.body_dress(3), &figure.truhani_1);
    bind_items(figure.body_shoes);
    bind_items(figure.body_socks);
    bind_items(figure.body_accs);
}

}  // namespace thimble
