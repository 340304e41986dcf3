/*
 * Describes the option panel as compile-time tables. A run joins a node name to a button count,
 * and many of the counts come from the layer or figure constants that the buttons act on, so a run
 * grows with what it controls. bind_panel goes through the runs in buttons to attach the tap
 * handlers, while pages groups the same runs by category page.
 */
#pragma once

#include <array>

#include "figure/figure.h"
#include "layers/backgrounds.h"
#include "panel/button_run.h"

namespace thimble {

// The option panel's 474 buttons, run by run.
namespace buttons {

// Gives the bare third argument of ButtonRun a readable name in the runs that set it.
inline constexpr bool without_16_and_28 = true;

// One run of numbers serves both hair layers: bind_panel sends those below
// HairLayer::first_back_style to the front layer and the rest to the back one.
inline constexpr ButtonRun hair{"hair", 2 * HairLayer::style_count};
inline constexpr ButtonRun but_lips{"but_lips", LipsLayer::shape_count};
inline constexpr ButtonRun but_shoes{"but_shoes", ShoesLayer::pair_count};
inline constexpr ButtonRun but_socks{"but_socks", SocksLayer::pair_count};
inline constexpr ButtonRun but_accs{"but_accs", Figure::accessory_count};
inline constexpr ButtonRun but_backs{"but_backs", Backgrounds::count};
// Slots count from 1 in the names but from 0 in the array, so slot 1 is element 0, "but_dress_1".
// The names are listed by hand, so a larger slot_count needs new rows here and in dress_color.
inline constexpr std::array<ButtonRun, slot_count> but_dress{{
    {"but_dress_1", items_per_slot},
    {"but_dress_2", items_per_slot},
    {"but_dress_3", items_per_slot},
}};

inline constexpr ButtonRun hair_1_color{"hair_1_color", palette_size};
inline constexpr ButtonRun hair_2_color{"hair_2_color", palette_size, without_16_and_28};
inline constexpr ButtonRun eye_1_color{"eye_1_color", palette_size, without_16_and_28};
inline constexpr ButtonRun eye_2_color{"eye_2_color", palette_size, without_16_and_28};
inline constexpr ButtonRun lips_color{"lips_color", palette_size, without_16_and_28};
inline constexpr ButtonRun shoes_color{"shoes_color", palette_size};
inline constexpr ButtonRun socks_color{"socks_color", palette_size};
inline constexpr ButtonRun accs_color{"accs_color", palette_size};
inline constexpr ButtonRun skin_color{"skin_color", skin_palette_size, without_16_and_28};
inline constexpr ButtonRun backs_color{"backs_color", palette_size};
inline constexpr std::array<ButtonRun, slot_count> dress_color{{
    {"dress_1_color", palette_size},
    {"dress_2_color", palette_size},
    {"dress_3_color", palette_size},
}};

}  // namespace buttons

enum class Page {
    h2,  // Curls.
    h1,  // Hair styles and their main colour.
    eye_1_color,
    eye_2_color,  // Lids.
    lips,
    dress_1,
    dress_2,
    dress_3,
    shoes,
    socks,
    accs,
    skins,
    backs,
};

// A category page: swatches, then item buttons or an on/off pair or nothing.
struct PageContents {
    Page page;
    ButtonRun swatches;
    ButtonRun items{};
    // The names in on and off are also written out as literals in bind_panel, so a rename has to
    // be made in both places.
    std::string_view on{};
    std::string_view off{};
};

// The rows follow the order of the Page enumerators. A new page needs an enumerator, a row and a
// larger array size: with the size raised but no row added, the spare element would be
// zero-initialised and pass for Page::h2.
inline constexpr std::array<PageContents, 13> pages{{
    {Page::h2, buttons::hair_2_color, {}, "hair_2_ok", "hair_2_del"},
    {Page::h1, buttons::hair_1_color, buttons::hair},
    {Page::eye_1_color, buttons::eye_1_color},
    {Page::eye_2_color, buttons::eye_2_color, {}, "eye_2_ok", "eye_2_del"},
    {Page::lips, buttons::lips_color, buttons::but_lips},
    {Page::dress_1, buttons::dress_color[0], buttons::but_dress[0]},
    {Page::dress_2, buttons::dress_color[1], buttons::but_dress[1]},
    {Page::dress_3, buttons::dress_color[2], buttons::but_dress[2]},
    {Page::shoes, buttons::shoes_color, buttons::but_shoes},
    {Page::socks, buttons::socks_color, buttons::but_socks},
    {Page::accs, buttons::accs_color, buttons::but_accs},
    {Page::skins, buttons::skin_color},
    {Page::backs, buttons::backs_color, buttons::but_backs},
}};

}  // namespace thimble
