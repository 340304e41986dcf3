/*
 * Rolls an outfit from one of two plans, a skirt with a top or a one-piece. A plan is a constant
 * table of draws, and each draw pairs a range of numbers with a function that applies the number
 * picked to the figure. The figure is undressed first, because the draws rely on starting from
 * bare slots and no accessories.
 */
#include "outfit/random_outfit.h"

#include <array>
#include <span>

#include "outfit/reset.h"

namespace thimble {
namespace {

// One step of an outfit plan: a uniform pick among `count` numbers from `first`, applied at once.
struct Draw {
    // The pick runs from `first` to `first + count - 1`: 7 and 6 give 7 to 12.
    int first;
    int count;
    // A plain function pointer, so the lambdas below must capture nothing.
    void (*apply)(Figure&, int);
};

// Simpler than the figure's garment pick: it follows an undress, so no other slot needs clearing.
template <int Slot>
void dress(Figure& figure, int item) {
    // `show_only` clears the rest of this slot and no other.
    figure.body_dress(Slot).show_only(item);
    if (Slot != 2) figure.truhani_1.visible = false;
}

template <int Slot>
void dress_color(Figure& figure, int entry) {
    figure.body_dress(Slot).body_dress_color(entry);
}

// Palette entries count from 1, so a tint draw has no empty choice.
constexpr Draw tint(void (*apply)(Figure&, int)) {
    return {1, palette_size, apply};
}

// Number 0 is the empty choice.
constexpr Draw item_or_none(int count, void (*apply)(Figure&, int)) {
    // The empty choice is as likely as each item: 4 pairs of socks make 5 numbers, 0 to 4, so one
    // roll in five goes without.
    return {0, count + 1, apply};
}

template <int Slot>
constexpr Draw garment{1, items_per_slot, dress<Slot>};
template <int Slot>
constexpr Draw garment_tint = tint(dress_color<Slot>);

// clang-format off
constexpr Draw front_style{HairLayer::first_front_style, HairLayer::style_count,
                           [](Figure& f, int n) { f.Hair_forw.body_hair(n); }};
constexpr Draw back_style{HairLayer::first_back_style, HairLayer::style_count,
                          [](Figure& f, int n) { f.Hair_back.body_hair(n); }};
constexpr Draw lip_shape{1, LipsLayer::shape_count,
                         [](Figure& f, int n) { f.mc_lips.body_lips(n); }};
constexpr Draw shoes = item_or_none(ShoesLayer::pair_count,
                                    [](Figure& f, int n) { f.body_shoes.body_but_shoes(n); });
constexpr Draw socks = item_or_none(SocksLayer::pair_count,
                                    [](Figure& f, int n) { f.body_socks.body_but_socks(n); });
// Accessories normally add up, but a plan draws just once, so a rolled outfit has one at most.
constexpr Draw accessory = item_or_none(Figure::accessory_count,
                                        [](Figure& f, int n) { f.body_but_accs(n); });

constexpr Draw front_tint      = tint([](Figure& f, int n) { f.Hair_forw.body_hair_1_color(n); });
constexpr Draw back_tint       = tint([](Figure& f, int n) { f.Hair_back.body_hair_1_color(n); });
// The curl tints also show the curls, and `lid_tint` shows the lids, so a rolled outfit has both
// on view.
constexpr Draw front_curl_tint = tint([](Figure& f, int n) { f.Hair_forw.body_hair_2_color(n); });
constexpr Draw back_curl_tint  = tint([](Figure& f, int n) { f.Hair_back.body_hair_2_color(n); });
constexpr Draw eye_tint        = tint([](Figure& f, int n) { f.eye.body_eye_1_color(n); });
constexpr Draw lid_tint        = tint([](Figure& f, int n) { f.eye.body_eye_2_color(n); });
constexpr Draw shoes_tint      = tint([](Figure& f, int n) { f.body_shoes.body_shoes_color(n); });
constexpr Draw socks_tint      = tint([](Figure& f, int n) { f.body_socks.body_socks_color(n); });
constexpr Draw lip_tint        = tint([](Figure& f, int n) { f.mc_lips.body_lips_color(n); });
constexpr Draw accessory_tint  = tint([](Figure& f, int n) { f.body_accs_color(n); });

// A skirt and a top.
constexpr std::array main_shuffle_1{
    garment<1>, garment<2>,
    front_style, back_style, front_tint, back_tint, front_curl_tint, back_curl_tint,
    eye_tint, lid_tint,
    garment_tint<1>, garment_tint<2>,
    shoes_tint, socks_tint, lip_tint, lip_shape, shoes, socks, accessory, accessory_tint};

// A one-piece.
constexpr std::array main_shuffle_2{
    garment<3>,
    front_style, back_style, front_tint, back_tint, front_curl_tint, back_curl_tint,
    eye_tint, lid_tint,
    garment_tint<3>,
    shoes_tint, socks_tint, lip_tint, lip_shape, shoes, socks, accessory, accessory_tint};
// clang-format on

constexpr std::array<std::span<const Draw>, 2> plans{main_shuffle_1, main_shuffle_2};

int random_index(int size, platform::Random& random) {
    // Relies on `next` giving at least 0 and less than 1. For size 6, 0.99 becomes 5.94 and is cut
    // to 5, while a full 1 would give 6, one past the end.
    return static_cast<int>(random.next() * size);
}

template <typename List>
auto getRandomElementOf(const List& list, platform::Random& random) {
    // Both plans are equally likely, whatever their lengths. The copy returned is a span, a view
    // of the constant table.
    return list.at(random_index(static_cast<int>(list.size()), random));
}

}  // namespace

void roll_random_outfit(Figure& figure, platform::Random& random) {
    del_2(figure);
    for (const Draw& draw : getRandomElementOf(plans, random)) {
        // Each draw takes one random number, even for an empty choice. After the one that picks
        // the plan, that makes 20 for a skirt and top or 18 for a one-piece, so reordering a plan
        // changes what a given sequence produces.
        draw.apply(figure, draw.first + random_index(draw.count, random));
    }
}

}  // namespace thimble
