/*
 * These tests play the whole game through the scripted player and compare the log of platform
 * events and the visible nodes with what each input should cause. Reading the log with `events()`
 * also empties it, so a test calls it first to drop the events of its setup. Time passes only when
 * a test advances the platform's timer, which lets the ad period be checked to the millisecond.
 */
#include "support/player.h"

namespace thimble::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using ShellTest = PlayerTest;

TEST_F(ShellTest, LaunchesOnQuorvelWithHerMusic) {
    EXPECT_THAT(events(), ElementsAre("ad-init 1", "play quorv_music 0 1000", "volume 1"));
    EXPECT_EQ(screen().name, "Quorvel_Main");
    EXPECT_EQ(screen().transform, (stage::Transform{450, 300, 1}));
}

TEST_F(ShellTest, EachPickerBuildsAFreshScreenWithItsOwnMusic) {
    const std::vector<std::pair<std::string, std::string>> picks{
        {"Nimbet", "nimbet"}, {"Quorvel", "quorv"}, {"Lumbry", "lumbry"}, {"Kestrin", "kestrin"},
        {"Dovrin", "dovrin"}, {"Harvo", "harvo"},   {"Ulvo", "ulvo"},     {"Bexel", "bexel"}};
    // The button number is raised before use, so the pairs must stand in the order of the picker
    // buttons 1 to 8.
    for (int button = 0; const auto& [name, music] : picks) {
        tap("start");
        choose("backs", "but_backs_2");
        tap("music_on");
        // Drops what the setup caused, so that the list below holds the events of the pick alone.
        events();
        tap(stage::numbered("picker", ++button));

        EXPECT_THAT(events(), ElementsAre("stop", "play " + music + "_music 0 1000", "volume 1"));
        EXPECT_EQ(screen().name, name + "_Main");
        // A single child means that the previous screen has left the host.
        EXPECT_EQ(root().child("host").children().size(), 1);
        EXPECT_TRUE(shown("start") && shown("music_on") && !shown("music_stop"));
        EXPECT_TRUE(shown("Border/hair_1") && !shown("Border/but_backs_2"));
        EXPECT_TRUE(shown("Main_backs/backs_4") && !shown("Main_backs/backs_2"));
        EXPECT_EQ(node("Main_backs/backs_4").tint, stage::Tint{});
        EXPECT_EQ(node("Body/eye/brovi").tint, stage::Tint{});
    }
}

TEST_F(ShellTest, RequestsAnAdEverySeventySecondsAndThePlaceholderWhileInactive) {
    // Empties the log before the time passes, so the result holds only what happened during that
    // time.
    const auto after = [this](std::chrono::milliseconds time) {
        events();
        platform().timer.advance(time);
        return events();
    };
    const std::string configured = "ad " THIMBLE_AD_UNIT;
    EXPECT_THAT(after(69'999ms), IsEmpty());
    // A pick 1 ms before the ad is due must not restart the period: 69,999 ms and 1 ms still make
    // 70 s.
    pick("Harvo");
    EXPECT_THAT(after(1ms), ElementsAre(configured));
    platform().deactivate.send();
    // 140 s are two periods, so two requests are due.
    EXPECT_THAT(after(140s), ElementsAre("ad 1", "ad 1"));
    platform().activate.send();
    EXPECT_THAT(after(70s), ElementsAre(configured));
}

TEST_F(ShellTest, OnlyTheBackKeyQuits) {
    events();
    platform().key_down.send(platform::Key::other);
    EXPECT_THAT(events(), IsEmpty());
    platform().key_down.send(platform::Key::back);
    EXPECT_THAT(events(), Contains("quit"));
}

TEST_F(ShellTest, TheVolumeFollowsTheSwitchAndTheApplication) {
    const auto away_and_back = [this] {
        platform().deactivate.send();
        platform().activate.send();
        return events();
    };
    events();
    EXPECT_THAT(away_and_back(), ElementsAre("volume 0", "volume 1"));
    tap("music_on");
    // The first "volume 0" comes from the tap on the switch, the others from leaving and returning
    // while muted.
    EXPECT_THAT(away_and_back(), ElementsAre("volume 0", "volume 0", "volume 0"));
    EXPECT_TRUE(shown("music_stop") && !shown("music_on"));
    tap("music_stop");
    EXPECT_THAT(events(), ElementsAre("volume 1"));
    EXPECT_TRUE(shown("music_on") && !shown("music_stop"));

    tap("music_on");
    pick("Ulvo");
    events();
    EXPECT_THAT(away_and_back(), ElementsAre("volume 0", "volume 1")) << "the muted screen is gone";
}

}  // namespace
}  // namespace thimble::test
