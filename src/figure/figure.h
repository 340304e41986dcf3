#pragma once

#include <array>

#include "layers/eyes_layer.h"
#include "layers/garment_slot.h"
#include "layers/hair_layer.h"
#include "layers/lips_layer.h"
#include "layers/shoes_layer.h"
#include "layers/socks_layer.h"
#include "tables/exemptions.h"

namespace thimble {

// The layered character, and the operations that reach across her layers.
class Figure {
public:
    static constexpr int accessory_count = 6;

    // Sets the default look: front style 1, back style 12, lip shape 5 and nothing worn.
    Figure(const stage::Node& clip, const Exemptions& exemptions);

    // The layers, under the names of their clips.
    HairLayer Hair_forw;
    HairLayer Hair_back;
    EyesLayer eye;
    LipsLayer mc_lips;
    ShoesLayer body_shoes;
    SocksLayer body_socks;
    ItemGroup body_accs;     // A set: any number are worn at once.
    stage::Node& truhani_1;  // The underwear item: bloomers.

    GarmentSlot& body_dress(int slot) { return slots_.at(slot - 1); }

    // The main hair colour, on both hair layers and the brows.
    void body_hair_1_color(int entry);
    // The curl colour, which also shows the curls.
    void body_hair_2_color(int entry);
    void body_hair_2_ok() { show_curls(true); }
    void body_hair_2_del() { show_curls(false); }

    // Puts a garment on under the garment rules.
    void body_but_dress(int slot, int item);

    // Puts an accessory on beside the others. Number 0, the empty choice, takes them all off.
    void body_but_accs(int accessory);
    void body_accs_color(int entry) { body_accs.tint(palette(entry)); }
    void body_skin_color(int entry) { tint_skin(skin_palette(entry)); }

    void tint_skin(stage::Tint offsets) { stage::tint(skin_, offsets); }
    // Hides every garment, pair of shoes or socks and accessory.
    void hide_items();

private:
    void show_curls(bool shown);

    std::array<GarmentSlot, slot_count> slots_;
    stage::Nodes skin_;
    Exemptions exemptions_;
};

}  // namespace thimble
