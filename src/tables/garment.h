/*
 * Packs a set of garments into one integer, six bits to a slot, so that union, difference and
 * membership are plain bit operations.
 */
#pragma once

#include <cstdint>

namespace thimble {

// Slot 1 is skirts and trousers, slot 2 tops, slot 3 dresses and other one-pieces.
inline constexpr int slot_count = 3;
inline constexpr int items_per_slot = 6;

// Both numbers count from 1.
struct Garment {
    int slot;
    int item;
};

class GarmentSet {
public:
    constexpr GarmentSet() = default;

    static constexpr GarmentSet item(int slot, int item) {
        // Item 3 of slot 2 is bit (2 - 1) * 6 + 3 - 1 = 8. Item 7 of slot 1 would be bit 6, which
        // is item 1 of slot 2, so both numbers must be in range.
        return GarmentSet(1U << ((slot - 1) * items_per_slot + item - 1));
    }

    static constexpr GarmentSet slot(int slot) {
        // Six ones moved into place: slot 2 takes bits 6 to 11.
        return GarmentSet(((1U << items_per_slot) - 1) << ((slot - 1) * items_per_slot));
    }

    constexpr GarmentSet operator+(GarmentSet other) const {
        return GarmentSet(bits_ | other.bits_);
    }

    constexpr GarmentSet operator-(GarmentSet other) const {
        return GarmentSet(bits_ & ~other.bits_);
    }

    [[nodiscard]] constexpr bool contains(Garment garment) const {
        return (bits_ & item(garment.slot, garment.item).bits_) != 0;
    }

private:
    constexpr explicit GarmentSet(std::uint32_t bits) : bits_(bits) {}

    std::uint32_t bits_ = 0;
};

}  // namespace thimble
