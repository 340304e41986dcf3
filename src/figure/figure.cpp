/*
 * Builds the character from her clips and carries out the changes that touch several layers at
 * once. What she wears is held in the clips' visible flags, so putting a garment on means hiding
 * what it displaces and then showing the pick. The bloomers, `truhani_1`, sit outside the slots,
 * and each operation that changes clothes has to settle them separately.
 */
#include "figure/figure.h"

#include "figure/garment_rules.h"

namespace thimble {

Figure::Figure(const stage::Node& clip, const Exemptions& exemptions)
    : Hair_forw(clip.child("Hair_forw"), HairLayer::first_front_style),
      Hair_back(clip.child("Hair_back"), HairLayer::first_back_style),
      eye(clip.child("eye")),
      mc_lips(clip.child("mc_lips")),
      body_shoes(clip.child("body_shoes")),
      body_socks(clip.child("body_socks")),
      body_accs(clip, "body_accs", accessory_count),
      truhani_1(clip.child("truhani").child("truhani_1")),
      slots_{GarmentSlot(clip.child("body_dress_1")), GarmentSlot(clip.child("body_dress_2")),
             GarmentSlot(clip.child("body_dress_3"))},
      skin_{&clip.child("body"), &clip.child("head")},
      exemptions_(exemptions) {
    // Front styles run from 1 to 6 and back styles from 7 to 12.
    Hair_forw.body_hair(1);
    Hair_back.body_hair(12);
    mc_lips.body_lips(5);
    hide_items();
    truhani_1.visible = false;
}

void Figure::body_hair_1_color(int entry) {
    Hair_forw.body_hair_1_color(entry);
    Hair_back.body_hair_1_color(entry);
    eye.body_hair_1_color(entry);
}

void Figure::body_hair_2_color(int entry) {
    Hair_forw.body_hair_2_color(entry);
    Hair_back.body_hair_2_color(entry);
}

void Figure::body_but_dress(int slot, int item) {
    // With no exemptions, top 3 displaces the five other tops and all six one-pieces, and leaves
    // the skirts alone.
    const GarmentSet displaced = displaced_by({slot, item}, exemptions_);
    for (int other_slot = 1; other_slot <= slot_count; ++other_slot) {
        for (int other = 1; other <= items_per_slot; ++other) {
            if (displaced.contains({other_slot, other})) {
                body_dress(other_slot)[other].visible = false;
            }
        }
    }
    body_dress(slot)[item].visible = true;

    // A top asks about slot 1 alone, even when an exemption has kept a one-piece on.
    truhani_1.visible = slot == 2 && !body_dress(1).any_shown();
}

void Figure::body_but_accs(int accessory) {
    if (accessory == 0) {
        body_accs.hide_all();
    } else {
        // Choosing the same accessory again leaves it on.
        body_accs[accessory].visible = true;
    }
}

// Leaves `truhani_1` as it is: the constructor then hides it, while `del_2` shows it.
void Figure::hide_items() {
    for (GarmentSlot& slot : slots_) slot.hide_all();
    body_shoes.hide_all();
    body_socks.hide_all();
    body_accs.hide_all();
}

void Figure::show_curls(bool shown) {
    Hair_forw.show_curls(shown);
    Hair_back.show_curls(shown);
}

}  // namespace thimble
