#pragma once

#include <string_view>

#include "stage/node.h"

namespace thimble {

// Numbered sibling clips, such as `body_shoes_1` to `body_shoes_6`. Their visible flags and tints
// are the only record of what is worn.
class ItemGroup {
public:
    ItemGroup(const stage::Node& parent, std::string_view stem, int count, int first = 1);

    [[nodiscard]] stage::Node& operator[](int number) const { return *clips_.at(number - first_); }
    [[nodiscard]] const stage::Nodes& clips() const { return clips_; }
    [[nodiscard]] bool any_shown() const;

    // Shows that item and hides the others. Item 0 is the empty choice, which hides them all.
    void show_only(int number);
    void hide_all() { stage::set_visible(clips_, false); }
    // Hidden items take it too, so that the next one put on already wears it.
    void tint(stage::Tint offsets) { stage::tint(clips_, offsets); }

private:
    int first_;
    stage::Nodes clips_;
};

}  // namespace thimble
