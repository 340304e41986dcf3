#pragma once

#include "layers/item_group.h"

namespace thimble {

// Six hair styles, one shown at a time. Each has a part in the main colour and a curl in another.
class HairLayer {
public:
    static constexpr int style_count = 6;
    // The styles are numbered straight across both layers.
    static constexpr int first_front_style = 1;
    static constexpr int first_back_style = 7;

    HairLayer(const stage::Node& clip, int first_style);

    void body_hair(int style) { styles_.show_only(style); }
    void body_hair_1_color(int entry);
    // Tints the curls, and shows them.
    void body_hair_2_color(int entry);

    void tint_hair(stage::Tint offsets) { stage::tint(hair_parts_, offsets); }
    void show_curls(bool shown) { stage::set_visible(curls_, shown); }
    void hide_curl(int style) { curls_.at(style - first_style_)->visible = false; }

private:
    int first_style_;
    ItemGroup styles_;
    stage::Nodes hair_parts_;
    stage::Nodes curls_;
};

}  // namespace thimble
