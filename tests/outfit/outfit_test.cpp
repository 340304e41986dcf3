/*
 * Checks the two tools that change the whole look at once: "del", which resets it, and "shuffle",
 * which draws a random outfit. Each test copies the state, edits the copy into what the tool
 * should produce, uses the tool and expects no differences, so whatever the copy keeps must
 * survive. The shuffle takes its numbers from a queue that the test fills, which makes both the
 * outfit and the number of draws predictable.
 */
#include <random>
#include <sstream>

#include "support/choices.h"

namespace thimble::test {
namespace {

using testing::IsEmpty;

using OutfitTest = PlayerTest;

TEST_F(OutfitTest, TheResetGivesHerSignatureLookAndLeavesTheRest) {
    struct Tints {
        stage::Tint skin, eyes, hair;
    };
    const std::map<std::string, Tints> cases{
        {"Quorvel", {{255, 160, 90}, {0, 80, 90}, {255, 200, 100}}},
        {"Nimbet", {{255, 200, 100}, {30, 130, 180}, {255, 100, 150}}},
        {"Lumbry", {{255, 160, 180}, {0, 120, 200}, {230, 60, 130}}},
        {"Kestrin", {{110, 150, 255}, {120, 0, 60}, {10, 80, 150}}},
        {"Dovrin", {{190, 190, 190}, {25, 50, 120}, {47, 7, 77}}},
        {"Harvo", {{255, 150, 50}, {90, 190, 170}, {170, 3, 3}}},
        {"Bexel", {{255, 200, 120}, {20, 120, 120}, {1, 30, 100}}},
        {"Ulvo", {{190, 150, 255}, {110, 10, 110}, {0, 0, 120}}}};
    for (const auto& [name, tints] : cases) {
        pick(name);
        // The signature skin is there as soon as she is picked, before editing starts.
        EXPECT_EQ(node("Body/body").tint, tints.skin) << name;
        tap("start");
        choose("skins", "skin_color_8");
        choose("backs", "backs_color_5");
        wear("accs", 2);
        tool("plus");

        // Copied after the choices above, so the background and the zoom step chosen there are
        // expected to stay.
        State expected = state();
        expect_undressed(expected);
        expect_tint(expected, "skin", tints.skin);
        expect_tint(expected, "eye_1", tints.eyes);
        expect_tint(expected, "hair_1", tints.hair);
        // Hair shares one numbering, 1 to 6 for the front and 7 to 12 for the back, so 6 and 12
        // are the last of each.
        expect_only(expected, "front", 6);
        expect_only(expected, "back", 12);
        expect_only(expected, "lips", 3);
        for (const std::string& path :
             {curl_path(6), curl_path(12), std::string("Body/eye/veki")}) {
            expected.at(path).visible = false;
        }
        tool("del");
        EXPECT_THAT(differences(expected), IsEmpty()) << name;
    }
}

// Applies to `state` the random outfit that these numbers must give, and says how many it takes.
std::size_t expect_random_outfit(State& state, const std::deque<double>& numbers) {
    // A tint is marked with '#'.
    const std::string hair_and_eyes =
        " front back #front_1 #back_1 #front_2 #back_2 #eye_1 #eye_2 ";
    const std::string rest = " #shoes #socks #lips lips shoes socks accs #accs";
    // The words stand in the order in which the shuffle draws. The first number decides between
    // two pieces and one: 1 + 2 + 8 + 2 + 8 = 21 numbers below 0.5, otherwise 1 + 1 + 8 + 1 + 8 =
    // 19.
    std::istringstream plan(numbers[0] < 0.5
                                ? "dress_1 dress_2" + hair_and_eyes + "#dress_1 #dress_2" + rest
                                : "dress_3" + hair_and_eyes + "#dress_3" + rest);
    // A draw gives first + int(number * size): for the back hair, 0.99 gives 7 + int(5.94) = 12.
    // Shoes, socks and accs start at 0, which is no item button's number, and so have one more
    // outcome than they have buttons.
    const std::map<std::string, std::pair<int, int>> first_and_size{
        {"dress_1", {1, 6}}, {"dress_2", {1, 6}}, {"dress_3", {1, 6}},
        {"front", {1, 6}},   {"back", {7, 6}},    {"lips", {1, 5}},
        {"shoes", {0, 7}},   {"socks", {0, 5}},   {"accs", {0, 7}}};

    expect_undressed(state);
    state.at("Body/truhani/truhani_1").visible = false;
    std::size_t taken = 1;
    for (std::string draw; plan >> draw;) {
        // at() throws if the plan needs more numbers than were supplied.
        const double number = numbers.at(taken++);
        if (draw[0] == '#') {
            // Tints come from entries 1 to 32; 0.15 gives 1 + int(4.8) = 5.
            expect_tint(state, draw.substr(1), expected_entry(1 + static_cast<int>(number * 32)));
        } else {
            const auto [first, size] = first_and_size.at(draw);
            expect_only(state, draw, first + static_cast<int>(number * size));
        }
    }
    return taken;
}

TEST_F(OutfitTest, TheShuffleMakesItsDrawsInOrder) {
    std::vector<std::deque<double>> rolls;
    // 0.0 and 0.99 reach the first and last choice of each draw, and 0.5 sits exactly on the
    // border, where one piece is chosen. Each roll has 30 numbers, more than the 21 needed, so
    // that surplus draws can be noticed.
    for (const double same : {0.0, 0.1, 0.15, 0.25, 0.5, 0.99}) rolls.emplace_back(30, same);
    // The fixed seed gives the same 24 further rolls on each run.
    std::mt19937 generator(7);
    while (rolls.size() < 30) {
        std::ranges::generate(rolls.emplace_back(30), [&] { return generator() % 1000 / 1000.0; });
    }

    edit("Dovrin");
    for (const std::deque<double>& numbers : rolls) {
        // Dovrin keeps 2_3 on with 3_1, so the shuffle starts from a combination that the common
        // rules would not allow.
        dress({"2_3", "3_1"});
        wear("accs", 2);
        choose("hair_2", "hair_2_del");
        choose("eye_2", "eye_2_del");
        State expected = state();
        const std::size_t taken = expect_random_outfit(expected, numbers);

        platform().random_numbers = numbers;
        tool("shuffle");
        EXPECT_THAT(differences(expected), IsEmpty());
        EXPECT_EQ(taken, numbers[0] < 0.5 ? 21 : 19);
        // What is left in the queue shows that the shuffle drew exactly as many numbers as
        // planned.
        EXPECT_EQ(platform().random_numbers.size(), numbers.size() - taken);
    }
}

}  // namespace
}  // namespace thimble::test
