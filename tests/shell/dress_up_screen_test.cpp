/*
 * Checks how the screen moves between start, editing and preview, how the figure zooms, and what a
 * tap on the figure takes off. Most tests work the whole player with taps and compare its state
 * with an edited or untouched copy from before, so side effects show up. The test of the zoom
 * ladder calls its two functions directly on a Transform, to reach a scale that no button leads
 * to.
 */
#include <cmath>

#include "shell/zoom_ladder.h"
#include "support/player.h"

namespace thimble::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ScreenTest : public PlayerTest {
protected:
    Names reachable_buttons() {
        Names paths;
        for_each_node([&](const std::string& path, const stage::Node& node) {
            // A button counts only if where() finds a place for it, which leaves out those that
            // the present screen does not show.
            if (node.is_button && where(path)) paths.push_back(path);
        });
        return paths;
    }
};

TEST_F(ScreenTest, GoesFromStartToEditingToPreviewAndBack) {
    // The reference follows the live figure, whereas `drawn` keeps a copy from before the first
    // tap to measure against.
    const stage::Transform& figure = node("Body").transform;
    const stage::Transform drawn = figure;
    EXPECT_EQ(drawn.scale, 2.5);
    EXPECT_THAT(reachable_buttons(), UnorderedElementsAre("start", "music_on"));

    tap("start");
    EXPECT_EQ(figure, (stage::Transform{drawn.x, drawn.y, 1}));
    // The hair_1 page with its 32 swatches and 12 items, then 13 tabs with plus, minus, del,
    // shuffle and ok, then the music switch.
    EXPECT_EQ(reachable_buttons().size(), 44 + 18 + 1);

    tool("shoes");
    tool("plus");
    const State editing = state();
    tool("ok");
    // The tap on plus had already led to 1.3; the preview moves the figure 210 to the right, and
    // going back must undo that.
    EXPECT_EQ(figure, (stage::Transform{drawn.x + 210, drawn.y, 1.3}));
    EXPECT_THAT(reachable_buttons(),
                UnorderedElementsAre("Main_buttons/for_back", "Main_buttons/photo", "music_on"));
    tool("for_back");
    EXPECT_THAT(differences(editing), IsEmpty());
}

TEST_F(ScreenTest, ZoomClimbsSixStepsWithEachCharactersShift) {
    const std::map<std::string, double> shifts{{"Quorvel", 40}, {"Nimbet", 30}, {"Lumbry", 40},
                                               {"Kestrin", 40}, {"Dovrin", 50}, {"Harvo", 50},
                                               {"Bexel", 40},   {"Ulvo", 40}};
    // Six taps up and six down: the last of each meets the end of the ladder.
    const std::vector<std::pair<double, int>> steps{{1.3, 0}, {1.6, 1}, {2, 2},   {2.5, 3},
                                                    {3, 4},   {3, 4},   {2.5, 3}, {2, 2},
                                                    {1.6, 1}, {1.3, 0}, {1, 0},   {1, 0}};
    for (const auto& [name, shift] : shifts) {
        edit(name);
        const stage::Transform drawn = node("Body").transform;
        for (int taps = 0; const auto& [scale, shifts_left] : steps) {
            tool(taps++ < 6 ? "plus" : "minus");
            EXPECT_EQ(node("Body").transform,
                      (stage::Transform{drawn.x - shifts_left * shift, drawn.y, scale}))
                << name << " after " << taps;
        }
    }
}

TEST(ZoomLadder, IgnoresAScaleThatIsOnNoStep) {
    // The next double above 1.3: even the smallest deviation is on no step, and neither direction
    // may move the figure.
    const stage::Transform off{0, 0, std::nextafter(1.3, 2)};
    stage::Transform figure = off;
    main_plus(figure, 40);
    EXPECT_EQ(figure, off);
    main_minus(figure, 40);
    EXPECT_EQ(figure, off);
}

TEST_F(ScreenTest, ATapTakesOffThatItemAndNothingElse) {
    edit("Quorvel");
    wear("accs", 1);
    for (const auto& [layer, count] : wearables) {
        for (int item = 1; item <= count; ++item) {
            // With a dress_1 on as well, taking off the dress_2 leaves truhani_1 hidden, so
            // nothing else changes.
            if (layer == "dress_2") wear("dress_1", item);
            wear(layer, item);
            State expected = state();
            expected.at(item_path(layer, item)).visible = false;
            if (layer == "dress_1" || layer == "dress_3") {
                // Taking off a dress_1 or a dress_3 uncovers it.
                expected.at("Body/truhani/truhani_1").visible = true;
            }
            tap(item_path(layer, item));
            EXPECT_THAT(differences(expected), IsEmpty()) << layer << ' ' << item;
        }
    }
}

TEST_F(ScreenTest, TakeOffWorksInStartModeAndInPreview) {
    // 0.9 is not below 0.5 and so gives a one-piece, and 0 gives its item 1. That makes 3_1 the
    // garment to take off before editing has begun.
    platform().random_numbers = {0.9, 0};  // The first one-piece.
    pick("Quorvel");
    dress({"-3_1"});
    EXPECT_EQ(garments(), Names{"under"});
    tap("start");
    dress({"3_2"});
    tool("ok");
    dress({"-3_2"});
    EXPECT_EQ(garments(), Names{"under"});
}

TEST_F(ScreenTest, SkinHairFaceAndBackgroundAreBoundToNothing) {
    edit("Lumbry");
    tap("Border/hair_1_color_5");
    // Switches the lids on, so that the tap on veki below meets something visible.
    choose("eye_2", "eye_2_ok");
    const State before = state();
    for (const char* path : {"Body/head", "Body/body", "Body/Hair_forw", "Body/eye/veki",
                             "Body/eye/brovi", "Body/mc_lips", "Body/truhani", "Main_backs"}) {
        tap(path);
        EXPECT_THAT(differences(before), IsEmpty()) << path;
    }
}

}  // namespace
}  // namespace thimble::test
