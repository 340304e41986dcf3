#pragma once

#include "layers/item_group.h"
#include "tables/palette.h"

namespace thimble {

// Six pairs of shoes in one tint; one pair is worn, or none (pair 0).
class ShoesLayer : public ItemGroup {
public:
    static constexpr int pair_count = 6;

    explicit ShoesLayer(const stage::Node& clip) : ItemGroup(clip, "body_shoes", pair_count) {}

    void body_but_shoes(int pair) { show_only(pair); }
    void body_shoes_color(int entry) { tint(palette(entry)); }
};

}  // namespace thimble
