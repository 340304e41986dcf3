/*
 * Collects the main part and the curl of each style once, so that tints reach the hidden styles
 * too.
 */
#include "layers/hair_layer.h"

#include "tables/palette.h"

namespace thimble {

HairLayer::HairLayer(const stage::Node& clip, int first_style)
    : first_style_(first_style), styles_(clip, "mc_hair", style_count, first_style) {
    // The back layer counts from 7 to 12, and each curl carries its style's number.
    for (int style = first_style; style < first_style + style_count; ++style) {
        hair_parts_.push_back(&styles_[style].child("hair_part_1"));
        curls_.push_back(&styles_[style].child("curl", style));
    }
}

void HairLayer::body_hair_1_color(int entry) {
    tint_hair(palette(entry));
}

void HairLayer::body_hair_2_color(int entry) {
    stage::tint(curls_, palette(entry));
    show_curls(true);
}

}  // namespace thimble
