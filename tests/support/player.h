#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "scripted/game.h"

namespace thimble {

namespace stage {
std::ostream& operator<<(std::ostream& out, Tint tint);
}
std::ostream& operator<<(std::ostream& out, const Character& character);

namespace test {

using Names = std::vector<std::string>;

struct Look {
    bool visible;
    stage::Tint tint;
    stage::Transform transform;

    bool operator==(const Look&) const = default;
};

// The whole state of a screen, by path.
using State = std::map<std::string, Look>;

// "Body/body_shoes/body_shoes_2" for the layer "shoes" and item 2.
std::string item_path(const std::string& layer, int item);
// "Body/Hair_back/mc_hair_9" for style 9.
std::string style_path(int style);
std::string curl_path(int style);

// The tool strip's tab for each layer that has items to wear, and how many it has.
inline const std::map<std::string, int> wearables{{"dress_1", 6}, {"dress_2", 6}, {"dress_3", 6},
                                                  {"shoes", 6},   {"socks", 4},   {"accs", 6}};

// Plays the game as a player does, by real taps on the real drawings.
class Player : public scripted::Game {
public:
    void pick(std::string_view name);
    // Picks her, starts and resets.
    void edit(std::string_view name);
    void tool(const std::string& name) { tap("Main_buttons/" + name); }
    void choose(const std::string& tab, const std::string& button);
    void wear(const std::string& layer, int item);
    // "2_4" puts on item 4 of slot 2, and "-2_4" taps it off.
    void dress(const Names& steps);

    [[nodiscard]] bool shown(std::string_view path) const { return node(path).visible; }
    // Such as {"1_2", "2_4"}, and last "under" if the underwear item shows.
    [[nodiscard]] Names garments() const;
    [[nodiscard]] State state() const;
    // The paths whose look differs from `expected`.
    [[nodiscard]] Names differences(const State& expected) const;
    Names events() { return platform().take_events(); }
};

class PlayerTest : public testing::Test, protected Player {};

// Runs once for each character.
class CharacterTest : public PlayerTest, public testing::WithParamInterface<Character> {};

}  // namespace test
}  // namespace thimble
