/*
 * Checks from two sides which garments take each other off. A table dresses figures step by step
 * and compares what stays on, while an exhaustive test asks displaced_by() about each pair of the
 * 18 garments and compares the answer with is_exempt(), which states the exceptions independently.
 * A garment is a slot from 1 to 3 and an item from 1 to 6, written like "2_4". A last test looks
 * at what a new Figure draws before anything is put on.
 */
#include "figure/garment_rules.h"

#include "support/player.h"

namespace thimble::test {
namespace {

using GarmentRulesTest = PlayerTest;

TEST_F(GarmentRulesTest, PicksAndTakeOffsLeadToTheRightLook) {
    // The same steps are played for each of the characters; a step with a minus takes that garment
    // off.
    struct Case {
        Names characters;
        Names steps;
        Names worn;
    };
    const Names plain{"Quorvel", "Lumbry", "Kestrin"};
    // By the common rules a slot holds one item, and slot 3 excludes slots 1 and 2. Whether
    // "under" shows depends on the steps and not just on what remains: "1_2", "2_4" ends without
    // it, but the same two left over after "-3_3" end with it.
    const std::vector<Case> cases{
        {plain, {"1_2", "2_4"}, {"1_2", "2_4"}},
        {plain, {"2_3", "2_1"}, {"2_1", "under"}},
        {plain, {"3_3", "2_4"}, {"2_4", "under"}},
        {plain, {"1_2", "2_4", "3_3"}, {"3_3"}},
        {plain, {"2_4", "3_3", "1_1"}, {"1_1"}},
        {plain, {"1_2", "2_4", "-1_2"}, {"2_4", "under"}},
        {{"Nimbet"}, {"3_3", "1_2", "2_4"}, {"1_2", "2_4", "3_3"}},
        {{"Nimbet"}, {"1_2", "2_4", "3_4"}, {"1_2", "2_4", "3_4"}},
        {{"Nimbet"}, {"1_2", "2_4", "3_3", "-3_3"}, {"1_2", "2_4", "under"}},
        {{"Nimbet"}, {"3_5", "2_4"}, {"2_4", "3_5", "under"}},
        {{"Nimbet"}, {"1_2", "2_4", "3_6"}, {"2_4", "3_6"}},
        {{"Nimbet"}, {"3_5", "1_2"}, {"1_2"}},
        {{"Nimbet"}, {"2_4", "3_1"}, {"3_1"}},
        {{"Dovrin", "Bexel"}, {"1_4", "2_3", "2_6"}, {"1_4", "2_3", "2_6"}},
        {{"Dovrin", "Bexel"}, {"1_4", "2_3", "2_6", "3_1"}, {"2_3", "3_1"}},
        {{"Dovrin", "Bexel"}, {"2_3", "2_2", "2_3"}, {"2_3", "under"}},
        {{"Dovrin", "Bexel"}, {"3_2", "2_3", "-2_3"}, {"3_2", "under"}},
        {{"Harvo", "Bexel"}, {"3_2", "2_1"}, {"2_1", "3_2", "under"}},
        {{"Bexel"}, {"2_1", "2_3"}, {"2_3", "under"}},
        {{"Ulvo"}, {"2_5", "3_2", "2_1"}, {"2_1", "2_5", "under"}},
    };
    for (const auto& [characters, steps, worn] : cases) {
        for (const std::string& name : characters) {
            edit(name);
            dress(steps);
            EXPECT_EQ(garments(), worn) << name << ' ' << testing::PrintToString(steps);
        }
    }
}

// Whether picking `pick` leaves `other` on, where the common rules would take it off.
bool is_exempt(std::string_view name, Garment pick, Garment other) {
    if (name == "Nimbet") {
        // For this character items 3 to 6 of slot 3 go with slot 2, and items 3 and 4 also with
        // slot 1. The order of picking does not matter, hence the two calls below.
        const auto layers_over = [](Garment top, Garment under) {
            return top.slot == 3 && ((under.slot == 2 && top.item >= 3) ||
                                     (under.slot == 1 && (top.item == 3 || top.item == 4)));
        };
        return layers_over(pick, other) || layers_over(other, pick);
    }
    const auto is_jacket = [name](Garment garment) {
        return garment.slot == 2 && ((garment.item == 3 && (name == "Dovrin" || name == "Bexel")) ||
                                     (garment.item == 1 && (name == "Harvo" || name == "Bexel")) ||
                                     (garment.item == 5 && name == "Ulvo"));
    };
    // The rule is not symmetric. Picking a jacket spares slot 3 but takes off another item of slot
    // 2, whereas picking that other item leaves the jacket on. Slot 1 is left out because it goes
    // with slot 2 under the common rules anyway.
    return is_jacket(pick) ? other.slot == 3 : is_jacket(other) && pick.slot != 1;
}

TEST(GarmentRules, EveryPickDisplacesAllButTheExemptGarments) {
    std::map<std::string_view, int> exemptions;
    for (const Character& character : roster) {
        for (int pair = 0; pair < 18 * 18; ++pair) {
            // A pair number holds two garments as digits in base 18. Pair 200 gives 200 / 18 = 11,
            // which is 2_6, and 200 % 18 = 2, which is 1_3.
            const Garment pick{pair / 18 / 6 + 1, pair / 18 % 6 + 1};
            const Garment other{pair % 18 / 6 + 1, pair % 6 + 1};
            // A garment does not clash with itself, and slots 1 and 2 can be worn together.
            const bool clash = pick.slot == other.slot ? pick.item != other.item
                                                       : pick.slot == 3 || other.slot == 3;
            const bool exempt = clash && is_exempt(character.name, pick, other);
            if (exempt) ++exemptions[character.name];
            EXPECT_EQ(displaced_by(pick, character.exemptions).contains(other), clash && !exempt)
                << character.name << ": " << pick.slot << '_' << pick.item << " and " << other.slot
                << '_' << other.item;
        }
    }
    // Nimbet has (4 * 6 + 2 * 6) * 2 = 72. One jacket gives 17: 6 picks of slot 3 and 5 of slot 2
    // that leave it on, and 6 garments of slot 3 that it spares. Two jackets give 12 + 8 + 12 =
    // 32. Characters without exemptions get no entry, as the map grows only when one is counted.
    EXPECT_EQ(exemptions,
              (decltype(exemptions){
                  {"Nimbet", 72}, {"Dovrin", 17}, {"Harvo", 17}, {"Bexel", 32}, {"Ulvo", 17}}));
}

TEST_F(GarmentRulesTest, ANewFigureShowsItsDefaultLookAndNothingWorn) {
    const auto clip = library().instantiate("Harvo_Body");
    const Figure figure(*clip, {});
    Names parts;
    for (const stage::Mark& mark : stage::draw_list(*clip)) {
        // What is drawn may lie deep inside an item, so the names are looked for on the way up to
        // the root. One item can give several marks, hence the check for repeats.
        for (const stage::Node* node = mark.target; node != nullptr; node = node->parent()) {
            const std::string& name = node->name;
            const bool is_item =
                name.starts_with("mc_") || name.starts_with("body_") || name == "truhani_1";
            if (is_item && std::ranges::count(parts, name) == 0) parts.push_back(name);
        }
    }
    EXPECT_THAT(parts, testing::UnorderedElementsAre("mc_hair_1", "mc_hair_12", "mc_lips",
                                                     "mc_lips_5", "mc_lips_5_part"));
}

}  // namespace
}  // namespace thimble::test
