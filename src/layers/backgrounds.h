#pragma once

#include "layers/item_group.h"
#include "tables/palette.h"

namespace thimble {

// Seven backgrounds, one shown at a time, all in one tint.
class Backgrounds {
public:
    static constexpr int count = 7;

    explicit Backgrounds(const stage::Node& clip) : backs_(clip, "backs", count) {
        body_but_backs(home);
    }

    void body_but_backs(int background) { backs_.show_only(background); }
    void body_backs_color(int entry) { backs_.tint(palette(entry)); }

private:
    static constexpr int home = 4;  // The character's own world.

    ItemGroup backs_;
};

}  // namespace thimble
