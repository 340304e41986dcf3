#pragma once

#include "layers/item_group.h"
#include "tables/palette.h"

namespace thimble {

// Five lip shapes, one shown at a time, all in one tint.
class LipsLayer {
public:
    static constexpr int shape_count = 5;

    explicit LipsLayer(const stage::Node& clip)
        : shapes_(clip, "mc_lips", shape_count),
          tinted_{&shapes_[1], &shapes_[2], &shapes_[3].child("mc_lips_3_part"),
                  &shapes_[4].child("mc_lips_4_part"), &shapes_[5].child("mc_lips_5_part")} {}

    void body_lips(int shape) { shapes_.show_only(shape); }
    void body_lips_color(int entry) { stage::tint(tinted_, palette(entry)); }

private:
    ItemGroup shapes_;
    stage::Nodes tinted_;  // The open mouths take the tint on the lips only, not on the teeth.
};

}  // namespace thimble
