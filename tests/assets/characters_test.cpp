/*
 * Checks the art of each character in the roster by playing the game through taps and then
 * measuring what the stage draws. `marks_of` cuts one node's part out of the draw list, for
 * `bounds` to measure and `cut_out` to draw alone, while `pixels_shown` compares whole frames. The
 * limits in the tests are therefore pixel counts and window distances, and a change to a drawing
 * can break them without any change to the code.
 */
#include <algorithm>

#include "support/player.h"

namespace thimble::test {
namespace {

using render::Rect;
using stage::numbered;

class ArtTest : public CharacterTest {
protected:
    // The marks of a node, wherever they are on the stage.
    stage::DrawList marks_of(const std::string& path) {
        // Listed from the root, not from the node, so that the marks keep the transforms, tints
        // and masks they inherit from outside it. A hidden node leaves the list empty.
        stage::DrawList list = stage::draw_list(root());
        std::erase_if(list, [&, wanted = &node(path)](const stage::Mark& mark) {
            return !mark.target->is_within(*wanted);
        });
        return list;
    }

    // In window pixels.
    Rect bounds(const std::string& path) {
        Rect area;
        for (const stage::Mark& mark : marks_of(path)) area = area | renderer_.bounds(mark);
        return area;
    }

    // The node alone, on nothing.
    platform::Picture cut_out(const std::string& path) {
        platform::Picture picture(renderer_.view().width, renderer_.view().height);
        renderer_.draw(marks_of(path), picture, renderer_.view().area());
        return picture;
    }

    // How many pixels are solid in `under` and bare in `over`.
    static int uncovered(const platform::Picture& under, const platform::Picture& over) {
        int count = 0;
        for (std::size_t i = 0; i < under.pixels.size(); ++i) {
            // Alpha is the top byte. A soft edge in `under` never counts, and an alpha of 128 in
            // `over` is enough to cover.
            if (under.pixels[i] >> 24 == 255 && over.pixels[i] >> 24 < 128) ++count;
        }
        return count;
    }

    // How many pixels of the window it accounts for.
    int pixels_shown(const std::string& path) {
        // Held by value, so that it survives whatever the second call to `frame` does.
        const platform::Picture with = frame();
        node(path).visible = false;
        const platform::Picture& without = frame();
        // Leaves the node visible whatever it was before, so this suits only a node that is meant
        // to be showing.
        node(path).visible = true;
        int count = 0;
        for (std::size_t i = 0; i < with.pixels.size(); ++i) {
            // Paint that lies under another clip, or that matches the colour behind it, makes no
            // difference here and so is not counted.
            if (with.pixels[i] != without.pixels[i]) ++count;
        }
        return count;
    }

    void expect_buttons_in_reach() {
        const stage::DrawList list = stage::draw_list(root());
        for_each_node([&](const std::string& path, const stage::Node& button) {
            // The figure's own buttons are passed over, as are buttons with nothing on the stage
            // just now.
            if (!button.is_button || path.starts_with("Body") || marks_of(path).empty()) return;
            const Rect area = bounds(path);
            EXPECT_GE(std::min(area.width(), area.height()), 42) << path;
            // A cross of 40 units about its middle must be all its own.
            for (const auto& [x, y] : {std::pair(0, 0), {-20, 0}, {20, 0}, {0, -20}, {0, 19}}) {
                // The offsets are window pixels, as `bounds` is, while `hit_test` wants stage
                // units.
                const stage::Point point = renderer_.view().to_stage(
                    {(area.left + area.right) / 2.0 + x, (area.top + area.bottom) / 2.0 + y});
                // `hit_test` gives the nearest named node, so a named part on top inside the
                // button would fail this as surely as a neighbour that overlaps it.
                EXPECT_EQ(hit_test(list, point, renderer_), &button) << path;
            }
        });
    }

private:
    // Serves as the `Ink` of `hit_test` too, so what is measured and what is touched come from the
    // same shapes.
    render::Renderer renderer_{library(), render::View::window()};
};

TEST_P(ArtTest, HerFourteenClassesAreInTheLibrary) {
    const std::string name(GetParam().name);
    for (const char* part :
         {"Main", "Main_buttons", "Main_backs", "Border", "Body", "Hair_forw", "Hair_back", "Eye",
          "Mc_lips", "body_dress_1", "body_dress_2", "body_dress_3", "body_shoes", "body_socks"}) {
        EXPECT_FALSE(stage::draw_list(*library().instantiate(name + '_' + part)).empty()) << part;
    }
    const auto eye = library().instantiate(name + "_Eye");
    // The lids and brows must be buttons for these two and must not be for the others, who still
    // need both clips: `child` throws if a name is missing.
    EXPECT_EQ(eye->child("veki").is_button, name == "Lumbry" || name == "Kestrin");
    EXPECT_EQ(eye->child("brovi").is_button, name == "Lumbry" || name == "Kestrin");
}

TEST_P(ArtTest, EveryControlIsBigEnoughAndUncovered) {
    pick(GetParam().name);
    expect_buttons_in_reach();
    tap("start");
    // Muting swaps `music_on` for `music_stop`, so the checks in the loop below meet the second
    // button of the pair.
    tap("music_on");
    // Five steps reach the top of the zoom ladder, scale 3, from wherever the figure stands on it.
    for (int step = 0; step < 5; ++step) tool("plus");
    for (const char* tab : {"hair_1", "hair_2", "eye_1", "eye_2", "lips", "dress_1", "dress_2",
                            "dress_3", "shoes", "socks", "accs", "skins", "backs", "ok"}) {
        tool(tab);
        expect_buttons_in_reach();
    }
}

TEST_P(ArtTest, EveryItemWornAloneShowsAndCanBeTappedOff) {
    edit(GetParam().name);
    for (const auto& [layer, count] : wearables) {
        for (int item = 1; item <= count; ++item) {
            const std::string path = item_path(layer, item);
            wear(layer, item);
            EXPECT_GT(pixels_shown(path), 400) << path;
            // Also clears the figure for the next round, which is what keeps each item alone.
            tap(path);
            EXPECT_FALSE(shown(path)) << path;
        }
    }
}

TEST_P(ArtTest, EveryHairStyleCurlAndLidShows) {
    edit(GetParam().name);
    choose("eye_2", "eye_2_color_29");
    EXPECT_GT(pixels_shown("Body/eye/veki"), 100);
    choose("hair_2", "hair_2_color_14");
    for (int style = 1; style <= 12; ++style) {
        choose("hair_1", numbered("hair", style));
        EXPECT_GT(pixels_shown(style_path(style)), 1000) << style;
        EXPECT_GT(pixels_shown(curl_path(style)), 150) << style;
    }
}

TEST_P(ArtTest, GarmentsWornTogetherCanEachBeReached) {
    edit(GetParam().name);
    // Any look of up to three garments is some skirt, and two picks from the other slots.
    for (int skirt = 1; skirt <= 6; ++skirt) {
        // `picks` holds two choices: picks / 36 and picks / 6 % 6 give a slot and an item, and
        // picks % 6 a top. So 45 is item 2 of slot 3, then item 4 of slot 2. Below 36 both picks
        // are tops.
        for (int picks = 0; picks < 12 * 6; ++picks) {
            tool("del");
            wear("dress_1", skirt);
            wear(numbered("dress", picks / 36 + 2), picks / 6 % 6 + 1);
            wear("dress_2", picks % 6 + 1);
            // Read back, not assumed, because a later pick can take an earlier garment off.
            const Names worn = garments();
            for (const std::string& garment : worn) {
                if (garment == "under") continue;
                // The slot is the first character of the garment's name and the item is the third,
                // one digit each.
                EXPECT_TRUE(where(item_path("dress_" + garment.substr(0, 1), garment[2] - '0')))
                    << garment << " of " << testing::PrintToString(worn);
            }
        }
    }
}

TEST_P(ArtTest, AllSixAccessoriesCanBeReachedAtOnce) {
    edit(GetParam().name);
    // All six go on before any is measured, so each must show its pixels in spite of the other
    // five.
    for (int item = 1; item <= 6; ++item) wear("accs", item);
    for (int item = 1; item <= 6; ++item)
        EXPECT_GT(pixels_shown(item_path("accs", item)), 300) << item;
}

TEST_P(ArtTest, SkirtsAndOnePiecesCoverTheBloomers) {
    edit(GetParam().name);
    // Taken before anything is worn: a hidden clip would give an empty picture, and then no pixel
    // could count as uncovered.
    const platform::Picture bloomers = cut_out("Body/truhani");
    for (const std::string layer : {"dress_1", "dress_3"}) {
        for (int item = 1; item <= 6; ++item) {
            // Items 3 and 4 of slot 3 are Nimbet's aprons in the roster. They go over a skirt and
            // need not cover anything by themselves.
            const bool is_open =
                GetParam().name == "Nimbet" && layer == "dress_3" && (item == 3 || item == 4);
            if (is_open) continue;
            wear(layer, item);
            EXPECT_LE(uncovered(bloomers, cut_out(item_path(layer, item))), 4)
                << layer << ' ' << item;
        }
    }
}

TEST_P(ArtTest, BackgroundsFillTheStageAndTheFaceStaysInViewAtEveryZoom) {
    edit(GetParam().name);
    for (int background = 1; background <= 7; ++background) {
        choose("backs", numbered("but_backs", background));
        const platform::Picture scene = cut_out("Main_backs");
        int gaps = 0;
        // Walks the 900 by 600 area that starts at x = 100 in the window: i = 1000 is the pixel
        // (200, 1). An alpha under 250 is a gap.
        for (int i = 0; i < 900 * 600; ++i)
            gaps += scene.at(100 + i % 900, i / 900) >> 24 < 250 ? 1 : 0;
        EXPECT_EQ(gaps, 0) << background;
    }

    const Rect beside_the_panel{100, 1, bounds("Border").left + 10, 599};
    // Measures first and zooms after, so the six passes meet the six steps of the ladder. The last
    // `plus` comes at the top and does nothing.
    for (int step = 0; step < 6; ++step, tool("plus")) {
        const Rect head = bounds("Body/head");
        // The middle of the head may drift between x = 309 and x = 371, so a character's
        // `zoom_shift` has to make up for the growth of the figure at each step.
        EXPECT_NEAR((head.left + head.right) / 2.0, 340, 31) << step;
        const Rect features = bounds("Body/eye") | bounds("Body/mc_lips");
        // The overlap equals the features only if they lie wholly inside the area.
        EXPECT_EQ(features & beside_the_panel, features) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ArtTest, testing::ValuesIn(roster),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace thimble::test
