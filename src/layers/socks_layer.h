#pragma once

#include "layers/item_group.h"
#include "tables/palette.h"

namespace thimble {

// Four pairs of socks in one tint; one pair is worn, or none (pair 0).
class SocksLayer : public ItemGroup {
public:
    static constexpr int pair_count = 4;

    explicit SocksLayer(const stage::Node& clip) : ItemGroup(clip, "body_socks", pair_count) {}

    void body_but_socks(int pair) { show_only(pair); }
    void body_socks_color(int entry) { tint(palette(entry)); }
};

}  // namespace thimble
