#pragma once

#include "stage/node.h"
#include "tables/palette.h"

namespace thimble {

// Both eyes in one tint, lids that switch on and off, and brows that follow the hair.
class EyesLayer {
public:
    explicit EyesLayer(const stage::Node& clip)
        : eyes_{&clip.child("eye_left"), &clip.child("eye_right")},
          veki_(clip.child("veki")),
          brovi_(clip.child("brovi")) {}

    void body_eye_1_color(int entry) { tint_eyes(palette(entry)); }
    // Tints the lids, and shows them.
    void body_eye_2_color(int entry) {
        veki_.tint = palette(entry);
        eye_2_ok();
    }
    void eye_2_ok() { veki_.visible = true; }
    void eye_2_del() { veki_.visible = false; }
    void body_hair_1_color(int entry) { tint_brows(palette(entry)); }

    void tint_eyes(stage::Tint offsets) { stage::tint(eyes_, offsets); }
    void tint_brows(stage::Tint offsets) { brovi_.tint = offsets; }

private:
    stage::Nodes eyes_;
    stage::Node& veki_;   // The lids.
    stage::Node& brovi_;  // The brows.
};

}  // namespace thimble
