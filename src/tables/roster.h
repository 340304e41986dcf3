#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stage/tint.h"
#include "tables/exemptions.h"

namespace thimble {

// All that tells one character from another, apart from her drawings.
struct Character {
    std::string_view name;
    int picker_button;
    std::string_view music;
    double zoom_shift;  // How far a zoom step moves her, to keep the face in place.
    stage::Tint skin;   // On a new screen and after a reset.
    stage::Tint reset_eyes;
    stage::Tint reset_hair;  // The brows take it too.
    Exemptions exemptions;

    // The name under which the asset library holds her dress-up screen.
    [[nodiscard]] std::string screen_class() const { return std::string(name) + "_Main"; }
    [[nodiscard]] std::string photo_file_name() const { return std::string(name) + ".jpg"; }
};

// The game opens on the first.
inline constexpr std::array<Character, 8> roster{{
    {.name = "Quorvel",
     .picker_button = 2,
     .music = "quorv_music",
     .zoom_shift = 40,
     .skin = {255, 160, 90},
     .reset_eyes = {0, 80, 90},
     .reset_hair = {255, 200, 100},
     .exemptions = {}},
    {.name = "Nimbet",
     .picker_button = 1,
     .music = "nimbet_music",
     .zoom_shift = 30,
     .skin = {255, 200, 100},
     .reset_eyes = {30, 130, 180},
     .reset_hair = {255, 100, 150},
     .exemptions = aprons_and_bibs(GarmentSet::item(3, 3) + GarmentSet::item(3, 4),
                                   GarmentSet::item(3, 5) + GarmentSet::item(3, 6))},
    {.name = "Lumbry",
     .picker_button = 3,
     .music = "lumbry_music",
     .zoom_shift = 40,
     .skin = {255, 160, 180},
     .reset_eyes = {0, 120, 200},
     .reset_hair = {230, 60, 130},
     .exemptions = {}},
    {.name = "Kestrin",
     .picker_button = 4,
     .music = "kestrin_music",
     .zoom_shift = 40,
     .skin = {110, 150, 255},
     .reset_eyes = {120, 0, 60},
     .reset_hair = {10, 80, 150},
     .exemptions = {}},
    {.name = "Dovrin",
     .picker_button = 5,
     .music = "dovrin_music",
     .zoom_shift = 50,
     .skin = {190, 190, 190},
     .reset_eyes = {25, 50, 120},
     .reset_hair = {47, 7, 77},
     .exemptions = open_jackets(GarmentSet::item(2, 3))},
    {.name = "Harvo",
     .picker_button = 6,
     .music = "harvo_music",
     .zoom_shift = 50,
     .skin = {255, 150, 50},
     .reset_eyes = {90, 190, 170},
     .reset_hair = {170, 3, 3},
     .exemptions = open_jackets(GarmentSet::item(2, 1))},
    {.name = "Bexel",
     .picker_button = 8,
     .music = "bexel_music",
     .zoom_shift = 40,
     .skin = {255, 200, 120},
     .reset_eyes = {20, 120, 120},
     .reset_hair = {1, 30, 100},
     .exemptions = open_jackets(GarmentSet::item(2, 1) + GarmentSet::item(2, 3))},
    {.name = "Ulvo",
     .picker_button = 7,
     .music = "ulvo_music",
     .zoom_shift = 40,
     .skin = {190, 150, 255},
     .reset_eyes = {110, 10, 110},
     .reset_hair = {0, 0, 120},
     .exemptions = open_jackets(GarmentSet::item(2, 5))},
}};

}  // namespace thimble
