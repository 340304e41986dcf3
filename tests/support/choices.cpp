/*
 * This is the tests' own account of what each choice does to a screen. Layers and swatch stems are
 * turned into node paths, and the `expect_` functions then edit a saved `State` at those paths, so
 * that a test can compare it with the real screen. They change only the looks they name, and a
 * path that the state lacks throws.
 */
#include "support/choices.h"

#include <array>

namespace thimble::test {
namespace {

using stage::numbered;

// By number.
std::map<int, std::string> items(const std::string& layer) {
    // Both ends are included, and the keys are the game's own item numbers, so the back styles
    // start at 7.
    const auto run = [](int first, int last, auto path) {
        std::map<int, std::string> paths;
        for (int n = first; n <= last; ++n) paths[n] = path(n);
        return paths;
    };
    if (layer == "front") return run(1, 6, style_path);
    if (layer == "back") return run(7, 12, style_path);
    if (layer == "lips")
        return run(1, 5, [](int n) { return numbered("Body/mc_lips/mc_lips", n); });
    if (layer == "backs") return run(1, 7, [](int n) { return numbered("Main_backs/backs", n); });
    // A layer that is not in `wearables` throws here.
    return run(1, wearables.at(layer), [&](int n) { return item_path(layer, n); });
}

Names operator+(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Entries count from 1, and one outside 1 to 38 throws. Entry 4 is 0x320000, which gives red 50,
// green 0 and blue 0.
stage::Tint expected_entry(int entry) {
    constexpr std::array<unsigned, 38> entries{
        0x000000, 0x646464, 0xc8c8c8, 0x320000, 0x640000, 0x960000, 0xc80000, 0x643200,
        0x963200, 0xc86400, 0xc89600, 0xc8af64, 0xf0c800, 0x7fc800, 0xc8501e, 0xc85050,
        0x1e1e50, 0x1e5082, 0x1e82b4, 0x20b6c8, 0x1e501e, 0x1e8250, 0x1eb482, 0x501e50,
        0x511f83, 0x821e82, 0xb41e82, 0xc81eb4, 0xc81ee6, 0xc81850, 0xc85082, 0xc882b4,
        0xffa0b4, 0x96c8ff, 0xbe96ff, 0xffc864, 0xffaf4b, 0xa0dcb4};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(entries.at(entry - 1) >> shift);
    };
    return {channel(16), channel(8), channel(0)};
}

Names tint_targets(const std::string& stem) {
    if (stem == "hair_1") {
        return tint_targets("front_1") + tint_targets("back_1") + Names{"Body/eye/brovi"};
    }
    if (stem == "hair_2") return tint_targets("front_2") + tint_targets("back_2");
    if (stem == "eye_1") return {"Body/eye/eye_left", "Body/eye/eye_right"};
    if (stem == "eye_2") return {"Body/eye/veki"};
    if (stem == "skin") return {"Body/body", "Body/head"};

    const bool is_hair = stem.starts_with("front_") || stem.starts_with("back_");
    Names paths;
    // Hair stems lose their last two characters to give the layer: "front_2" becomes "front", and
    // its final 2 selects the curls.
    for (auto [n, path] : items(is_hair ? stem.substr(0, stem.size() - 2) : stem)) {
        if (is_hair) path = stem.back() == '1' ? style_path(n) + "/hair_part_1" : curl_path(n);
        // From the third lips on the tint goes to a part inside, such as
        // "Body/mc_lips/mc_lips_3/mc_lips_3_part".
        if (stem == "lips" && n >= 3) path += numbered("/mc_lips", n) + "_part";
        paths.push_back(path);
    }
    return paths;
}

void expect_tint(State& state, const std::string& stem, stage::Tint tint) {
    for (const std::string& path : tint_targets(stem)) {
        state.at(path).tint = tint;
        if (path.find("/curl_") != std::string::npos || stem == "eye_2")
            state.at(path).visible = true;
    }
}

// Item numbers start at 1, so item 0 hides the whole layer.
void expect_only(State& state, const std::string& layer, int item) {
    for (const auto& [n, path] : items(layer)) state.at(path).visible = n == item;
}

// Hair, lips and background keep their look, since only the wearable layers are cleared.
void expect_undressed(State& state) {
    for (const auto& [layer, count] : wearables) expect_only(state, layer, 0);
    state.at("Body/truhani/truhani_1").visible = true;
}

}  // namespace thimble::test
