// A player with no plan, for AddressSanitizer and UBSan to watch.

#include <algorithm>
#include <random>

#include "support/player.h"

namespace thimble::test {
namespace {

// Together 8 * 25,000 = 200,000 inputs.
constexpr unsigned seeds = 8;
constexpr int inputs_per_seed = 25'000;

// Whether a character can be in that garment state between two taps.
bool is_lawful(const std::string& name, const Names& worn) {
    // Counts the worn garments that begin with one of the prefixes; a garment counts once however
    // many prefixes fit.
    const auto count = [&](std::initializer_list<std::string_view> prefixes) {
        return std::ranges::count_if(worn, [&](const std::string& garment) {
            return std::ranges::any_of(prefixes, [&](auto p) { return garment.starts_with(p); });
        });
    };
    const auto skirts = count({"1_"});
    const auto pieces = count({"3_"});
    const bool under = count({"under"}) == 1;
    // Which items of slot 2 count as jackets depends on the character; those not listed here have
    // none.
    const std::map<std::string, std::ptrdiff_t> jackets_by_name{
        {"Dovrin_Main", count({"2_3"})},
        {"Harvo_Main", count({"2_1"})},
        {"Bexel_Main", count({"2_1", "2_3"})},
        {"Ulvo_Main", count({"2_5"})}};
    const bool has_jackets = jackets_by_name.contains(name);
    const auto jackets = has_jackets ? jackets_by_name.at(name) : 0;
    // Jackets share slot 2 with the tops, so they are taken out of its count. Bexel in 2_1 and 2_4
    // has one jacket and one top.
    const auto tops = count({"2_"}) - jackets;

    if (std::max({skirts, tops, pieces, jackets}) > 1) return false;
    // With neither a skirt nor a piece from slot 3 the underwear has to show, whatever she wears
    // from slot 2.
    if (skirts + pieces == 0) return under;
    if (name == "Nimbet_Main") {
        if (count({"3_1", "3_2"}) == 1) return skirts + tops == 0 && !under;
        // Each count is at most 1 by now, so a sum of 2 means a skirt together with a piece from
        // slot 3.
        if (skirts + pieces == 2) return count({"3_3", "3_4"}) == 1 && !under;
        return true;
    }
    if (pieces == 0) return !under;
    // A piece from slot 3 excludes skirt and top. The underwear may show with it only on a
    // character with jackets, so {"3_2", "under"} is lawful for Harvo but not for Quorvel.
    return skirts + tops == 0 && (has_jackets || !under);
}

class RandomPlayer : public PlayerTest, public testing::WithParamInterface<unsigned> {
protected:
    // Weighs the inputs in thousandths: most are taps aimed at places that do something, 1% draw a
    // frame and 11% go to `disturb`. Picks are kept rare so that a screen lives long enough to be
    // dressed.
    void act() {
        const int roll = below(1000);
        if (roll < 3) {
            tap(stage::Point{-50, 41.0 + 74 * below(8)});  // A portrait.
        } else if (roll < 10) {
            // Reaches beyond the stage on every side. Braces evaluate from left to right, so x is
            // drawn before y and a seed replays the same taps.
            tap(stage::Point{below(1200) - 200.0, below(800) - 100.0});
        } else if (roll < 450) {
            tap(stage::Point{below(900) + 0.5, below(600) + 0.5});
        } else if (roll < 650) {
            tap(stage::Point{484.0 + below(400), 145.0 + below(240)});  // The item buttons.
        } else if (roll < 750) {
            tap(stage::Point{485.0 + below(160), 100});  // The garment tabs.
        } else if (roll < 880) {
            tap(stage::Point{170.0 + below(140), 220.0 + below(350)});  // Her clothes.
        } else if (roll < 890) {
            frame();
        } else {
            disturb();
        }
    }

private:
    void disturb() {
        using platform::Permission;
        switch (below(8)) {
            case 0:
                return platform().activate.send();
            case 1:
                return platform().deactivate.send();
            case 2:
                return platform().key_down.send(platform::Key::other);
            case 3:
                // Up to 99,999 ms, which is enough to pass the 70 s ad period.
                return platform().timer.advance(std::chrono::milliseconds(below(100'000)));
            case 4:
                platform().storage_permission = Permission::unknown;
                platform().permission_requests_fail = below(4) == 0;
                return;
            case 5:
                // Seldom, so that many answers come after a pick.
                if (below(4) > 0) return;
                return platform().answer_permission(below(2) == 0 ? Permission::granted
                                                                  : Permission::denied);
            default:
                if (shown("Main_buttons/for_back")) tool("for_back");
        }
    }

    // The limit must be positive. The standard fixes the numbers of `mt19937` but not those of its
    // distributions, so the plain remainder keeps a seed's inputs the same with every library.
    int below(int limit) { return static_cast<int>(generator_() % limit); }

    std::mt19937 generator_{GetParam()};
};

TEST_P(RandomPlayer, BreaksNothing) {
    std::set<std::string> screens;
    std::size_t most_garments = 0;
    std::size_t photos = 0;
    for (int input = 0; input < inputs_per_seed; ++input) {
        act();
        const Names worn = garments();
        ASSERT_TRUE(is_lawful(screen().name, worn))
            << screen().name << " wears " << testing::PrintToString(worn) << " after input "
            << input;
        // Exactly one of the two music switches shows at a time.
        ASSERT_NE(shown("music_on"), shown("music_stop"));

        screens.insert(screen().name);
        most_garments = std::max(most_garments, worn.size());
        // Takes the pictures out, so each is counted once and they don't pile up in memory.
        photos += std::exchange(platform().saved, {}).size();
        events();
    }
    // The play has to have gone everywhere to mean anything.
    EXPECT_EQ(screens.size(), roster.size());
    EXPECT_GE(most_garments, 3);
    EXPECT_GT(photos, 0);
}

// The end of the range is excluded, so the seeds are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(0U, seeds));

}  // namespace
}  // namespace thimble::test
