#pragma once

#include "tables/exemptions.h"

namespace thimble {

// The garments that come off when `pick` is put on: the rest of its slot and the slots that it
// excludes, less those that the character's exemptions leave untouched.
constexpr GarmentSet displaced_by(Garment pick, const Exemptions& exemptions) {
    // A one-piece excludes skirts and tops, and they exclude it.
    const GarmentSet excluded =
        pick.slot == 3 ? GarmentSet::slot(1) + GarmentSet::slot(2) : GarmentSet::slot(3);
    GarmentSet displaced =
        excluded + GarmentSet::slot(pick.slot) - GarmentSet::item(pick.slot, pick.item);
    for (const Exemption& exemption : exemptions) {
        if (exemption.picks.contains(pick)) displaced = displaced - exemption.untouched;
    }
    return displaced;
}

}  // namespace thimble
