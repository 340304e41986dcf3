#pragma once

#include "layers/item_group.h"
#include "tables/garment.h"
#include "tables/palette.h"

namespace thimble {

// Six garments in one tint. Which are worn is for the garment rules to say.
class GarmentSlot : public ItemGroup {
public:
    // The items of `body_dress_2` are `body_dress_2_1` to `body_dress_2_6`.
    explicit GarmentSlot(const stage::Node& clip) : ItemGroup(clip, clip.name, items_per_slot) {}

    void body_dress_color(int entry) { tint(palette(entry)); }
};

}  // namespace thimble
