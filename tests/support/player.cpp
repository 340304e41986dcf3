/*
 * These helpers turn a player's intentions into taps and read the result back from the node tree.
 * Picking, editing and dressing are built from one another and end in taps on named nodes, so a
 * button must be on screen when its step comes. `state` and `differences` work as a pair: one
 * takes a snapshot and the other lists what has changed since.
 */
#include "support/player.h"

#include <algorithm>

namespace thimble {

// The unary plus turns each channel into an int; a `uint8_t` would be printed as a character.
std::ostream& stage::operator<<(std::ostream& out, Tint tint) {
    return out << +tint.red << ' ' << +tint.green << ' ' << +tint.blue;
}

std::ostream& operator<<(std::ostream& out, const Character& character) {
    return out << character.name;
}

namespace test {

using stage::numbered;

std::string item_path(const std::string& layer, int item) {
    // Accessories have no holder of their own, so item 2 is "Body/body_accs_2".
    const std::string holder = layer == "accs" ? "" : "body_" + layer + '/';
    return "Body/" + holder + numbered("body_" + layer, item);
}

std::string style_path(int style) {
    return numbered(style <= 6 ? "Body/Hair_forw/mc_hair" : "Body/Hair_back/mc_hair", style);
}

std::string curl_path(int style) {
    return numbered(style_path(style) + "/curl", style);
}

void Player::pick(std::string_view name) {
    // The name must be in the roster, because the result of the search is used unchecked.
    tap(numbered("picker", std::ranges::find(roster, name, &Character::name)->picker_button));
}

void Player::edit(std::string_view name) {
    pick(name);
    tap("start");
    tool("del");
}

void Player::choose(const std::string& tab, const std::string& button) {
    tool(tab);
    tap("Border/" + button);
}

void Player::wear(const std::string& layer, int item) {
    choose(layer, numbered("but_" + layer, item));
}

void Player::dress(const Names& steps) {
    for (const std::string& step : steps) {
        // The slot is the third character from the end and the item the last, so "-2_4" gives
        // "dress_2" and 4. Both must be single digits.
        const std::string layer = "dress_" + step.substr(step.size() - 3, 1);
        const int item = step.back() - '0';
        if (step.front() == '-') {
            tap(item_path(layer, item));
        } else {
            wear(layer, item);
        }
    }
}

Names Player::garments() const {
    Names worn;
    for (int slot = 1; slot <= 3; ++slot) {
        const stage::Node& clip = node(numbered("Body/body_dress", slot));
        for (int item = 1; item <= 6; ++item) {
            // Reads the item's own flag, whether or not its parents are visible.
            if (clip.child(clip.name, item).visible) {
                worn.push_back(numbered(std::to_string(slot), item));
            }
        }
    }
    if (shown("Body/truhani/truhani_1")) worn.emplace_back("under");
    return worn;
}

State Player::state() const {
    State looks;
    for_each_node([&](const std::string& path, const stage::Node& node) {
        looks[path] = {node.visible, node.tint, node.transform};
    });
    return looks;
}

Names Player::differences(const State& expected) const {
    Names paths;
    for (const auto& [path, look] : state()) {
        // Throws if the screen has a path that `expected` lacks; one found only in `expected` is
        // not reported.
        if (look != expected.at(path)) paths.push_back(path);
    }
    return paths;
}

}  // namespace test
}  // namespace thimble
