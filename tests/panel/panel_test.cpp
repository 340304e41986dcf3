/*
 * Goes through the pages of the editing panel for each character of the roster, checking which
 * buttons a page shows and what each of them changes. The table of page cases describes the pages,
 * and PageCase turns a row into the paths of its buttons. A test opens a page with tool(), edits a
 * copy of the state into the expected result, taps and compares, so a button that also changes
 * something else is caught.
 */
#include "support/choices.h"

namespace thimble::test {
namespace {

using stage::numbered;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// `tab` names the tool that opens the page and `stem` is the base of its button and tint names;
// the two differ only for "skins" and "skin".
struct PageCase {
    std::string tab;
    std::string stem;
    int swatches;
    bool has_16_and_28;
    int items;

    [[nodiscard]] std::vector<int> entries() const {
        std::vector<int> all;
        // `swatches` is the highest number and not the count: the skins page goes up to 38 but,
        // without 16 and 28, has 36 swatches.
        for (int n = 1; n <= swatches; ++n) {
            if (has_16_and_28 || (n != 16 && n != 28)) all.push_back(n);
        }
        return all;
    }
    [[nodiscard]] std::string swatch(int n) const {
        return numbered("Border/" + stem + "_color", n);
    }
    [[nodiscard]] std::string item(int n) const {
        // The hair buttons are named differently: Border/hair_7, as against Border/but_backs_2.
        return numbered(tab == "hair_1" ? "Border/hair" : "Border/but_" + stem, n);
    }
    [[nodiscard]] bool has_on_off() const { return tab == "hair_2" || tab == "eye_2"; }
};

const std::vector<PageCase> page_cases{
    {"hair_2", "hair_2", 32, false, 0},  {"hair_1", "hair_1", 32, true, 12},
    {"eye_1", "eye_1", 32, false, 0},    {"eye_2", "eye_2", 32, false, 0},
    {"lips", "lips", 32, false, 5},      {"dress_1", "dress_1", 32, true, 6},
    {"dress_2", "dress_2", 32, true, 6}, {"dress_3", "dress_3", 32, true, 6},
    {"shoes", "shoes", 32, true, 6},     {"socks", "socks", 32, true, 4},
    {"accs", "accs", 32, true, 6},       {"skins", "skin", 38, false, 0},
    {"backs", "backs", 32, true, 7}};

using PanelTest = CharacterTest;

TEST_P(PanelTest, EachTabShowsExactlyItsOwnPage) {
    edit(GetParam().name);
    std::size_t total = 0;
    for (const PageCase& page : page_cases) {
        Names expected;
        for (const int n : page.entries()) expected.push_back(page.swatch(n));
        for (int n = 1; n <= page.items; ++n) expected.push_back(page.item(n));
        if (page.has_on_off()) {
            expected.insert(expected.end(),
                            {"Border/" + page.stem + "_ok", "Border/" + page.stem + "_del"});
        }
        tool(page.tab);
        Names on_show;
        for (const auto& [path, look] : state()) {
            if (path.starts_with("Border/") && look.visible) on_show.push_back(path);
        }
        EXPECT_THAT(on_show, UnorderedElementsAreArray(expected));
        total += on_show.size();
    }
    // 412 swatches, 58 item buttons and 4 on and off buttons.
    EXPECT_EQ(total, 474);
}

TEST_P(PanelTest, EachSwatchShowsItsEntryAndTintsItsTargetsAlone) {
    edit(GetParam().name);
    for (const PageCase& page : page_cases) {
        tool(page.tab);
        // Taken once per page: each tap overwrites the tint of the one before on the same targets,
        // so the expectation can be carried along.
        State expected = state();
        for (const int n : page.entries()) {
            tap(page.swatch(n));
            expect_tint(expected, page.stem, expected_entry(n));
            ASSERT_THAT(differences(expected), IsEmpty()) << page.swatch(n);

            // A swatch may be drawn as several marks, whose tints must add up to the entry itself.
            stage::Tint drawn;
            for (const auto& mark : stage::draw_list(node(page.swatch(n))))
                drawn = drawn + mark.tint;
            EXPECT_EQ(drawn, expected_entry(n)) << page.swatch(n);
        }
    }
}

TEST_P(PanelTest, EachItemButtonPutsOnItsOwnItem) {
    edit(GetParam().name);
    for (const PageCase& page : page_cases) {
        tool(page.tab);
        for (int n = 1; n <= page.items; ++n) {
            const bool is_garment = page.tab.starts_with("dress");
            // Undressing first lets each garment go on alone, so that no rule about clashing
            // garments plays a part. It must come before the copy of the state, since the reset
            // changes more than garments.
            if (is_garment) tool("del");
            State expected = state();
            if (page.tab == "accs") {
                // Accessories add up, so those from earlier rounds stay visible; elsewhere a new
                // item replaces the old one.
                expected.at(item_path("accs", n)).visible = true;
            } else if (page.tab == "hair_1") {
                // One page serves both halves of the hair, and choosing one half leaves the other
                // as it was.
                expect_only(expected, n <= 6 ? "front" : "back", n);
            } else {
                expect_only(expected, page.tab, n);
            }
            // truhani_1 shows beneath a dress_2 worn alone, while a dress_1 or dress_3 hides it.
            if (is_garment) expected.at("Body/truhani/truhani_1").visible = page.tab == "dress_2";

            tap(page.item(n));
            tap(page.item(n));  // No button is a toggle.
            ASSERT_THAT(differences(expected), IsEmpty()) << page.item(n);
        }
    }
}

TEST_P(PanelTest, CurlsAndLidsSwitchOffAndOnInTheirOwnTint) {
    edit(GetParam().name);
    for (const std::string stem : {"hair_2", "eye_2"}) {
        tool(stem);
        for (const bool on : {true, false, true}) {
            State expected = state();
            // Only visibility is edited, so the tint has to come through being switched off and on
            // again.
            for (const std::string& path : tint_targets(stem)) expected.at(path).visible = on;
            tap("Border/" + stem + (on ? "_ok" : "_del"));
            EXPECT_THAT(differences(expected), IsEmpty()) << stem;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, PanelTest, testing::ValuesIn(roster),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace thimble::test
