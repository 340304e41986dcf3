#pragma once

#include <array>

#include "tables/garment.h"

namespace thimble {

// How a character wears garments in layers: putting on any of `picks` leaves `untouched` as they
// are, where the common garment rules would take them off.
struct Exemption {
    GarmentSet picks;
    GarmentSet untouched;
};

using Exemptions = std::array<Exemption, 4>;

// Open jackets in slot 2 go over any dress, and stay on when another top is picked. Picking the
// jacket itself still clears the rest of its slot.
constexpr Exemptions open_jackets(GarmentSet jackets) {
    const GarmentSet tops = GarmentSet::slot(2);
    const GarmentSet dresses = GarmentSet::slot(3);
    return {{
        {tops - jackets + dresses, jackets},
        {jackets, dresses},
    }};
}

// In slot 3, aprons go over any skirt and top, and bibs (dungarees, pinafores) over any top.
constexpr Exemptions aprons_and_bibs(GarmentSet aprons, GarmentSet bibs) {
    const GarmentSet skirts = GarmentSet::slot(1);
    const GarmentSet tops = GarmentSet::slot(2);
    return {{
        {skirts, aprons},
        {tops, aprons + bibs},
        {aprons, skirts + tops},
        {bibs, tops},
    }};
}

}  // namespace thimble
