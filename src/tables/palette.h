#pragma once

#include <array>

#include "stage/tint.h"

namespace thimble {

inline constexpr int palette_size = 32;
inline constexpr int skin_palette_size = 38;

// The skin palette is the colour palette and six entries more. The irregular values are meant.
// clang-format off
inline constexpr std::array<stage::Tint, skin_palette_size> palette_entries{{
    {  0,   0,   0}, {100, 100, 100}, {200, 200, 200}, { 50,   0,   0},  //  1 to  4
    {100,   0,   0}, {150,   0,   0}, {200,   0,   0}, {100,  50,   0},  //  5 to  8
    {150,  50,   0}, {200, 100,   0}, {200, 150,   0}, {200, 175, 100},  //  9 to 12
    {240, 200,   0}, {127, 200,   0}, {200,  80,  30}, {200,  80,  80},  // 13 to 16
    { 30,  30,  80}, { 30,  80, 130}, { 30, 130, 180}, { 32, 182, 200},  // 17 to 20
    { 30,  80,  30}, { 30, 130,  80}, { 30, 180, 130}, { 80,  30,  80},  // 21 to 24
    { 81,  31, 131}, {130,  30, 130}, {180,  30, 130}, {200,  30, 180},  // 25 to 28
    {200,  30, 230}, {200,  24,  80}, {200,  80, 130}, {200, 130, 180},  // 29 to 32
    {255, 160, 180}, {150, 200, 255}, {190, 150, 255}, {255, 200, 100},  // 33 to 36, skin only
    {255, 175,  75}, {160, 220, 180},                                    // 37 and 38, skin only
}};
// clang-format on

// Entries count from 1.
constexpr stage::Tint skin_palette(int entry) {
    return palette_entries.at(entry - 1);
}

constexpr stage::Tint palette(int entry) {
    return skin_palette(entry);
}

}  // namespace thimble
