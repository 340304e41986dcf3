/*
 * Finds the numbered clips once and keeps pointers to them, so the clips must outlive the group.
 */
#include "layers/item_group.h"

#include <algorithm>

namespace thimble {

ItemGroup::ItemGroup(const stage::Node& parent, std::string_view stem, int count, int first)
    : first_(first) {
    for (int number = first; number < first + count; ++number) {
        clips_.push_back(&parent.child(stem, number));
    }
}

bool ItemGroup::any_shown() const {
    return std::ranges::any_of(clips_, &stage::Node::visible);
}

void ItemGroup::show_only(int number) {
    // Counting starts at `first_`, so 0 matches no clip.
    for (int each = first_; stage::Node * clip : clips_) clip->visible = each++ == number;
}

}  // namespace thimble
