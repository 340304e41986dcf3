/*
 * These tests take photos through the tool strip and compare the saved bytes with a picture cut
 * from the rendered window. The fixture poses a character, builds the expected bytes and puts the
 * screen back as it was. The scripted platform decides whether storage is permitted and when a
 * request is answered, so a test can change the screen between the tap and the save.
 */
#include <algorithm>
#include <cstring>

#include "support/player.h"

namespace thimble::test {
namespace {

using platform::Permission;
using testing::ElementsAre;
using testing::IsEmpty;

// Cairo smooths an edge a shade differently where the picture's border cuts its shape.
bool look_alike(const platform::Bytes& one, const platform::Bytes& other) {
    // The last byte is the quality and must match exactly, while the other bytes may differ by up
    // to 16. Both arguments need at least one byte, and different lengths never match.
    return one.back() == other.back() &&
           std::ranges::equal(one, other, [](int a, int b) { return std::abs(a - b) <= 16; });
}

class PhotoTest : public PlayerTest {
protected:
    void pose(std::string_view name) {
        edit(name);
        tool("shuffle");
        tool("ok");
        events();
    }

    // The stage as the window shows it with no button in the way, encoded at quality 100.
    platform::Bytes expected_photo() {
        // Kept so that the buttons hidden for the picture get back the visibility they had, which
        // depends on whether the music is muted.
        const State before = state();
        for (const char* path : {"Main_buttons", "music_on", "music_stop"})
            node(path).visible = false;
        const platform::Picture& window = frame();
        constexpr std::size_t row_bytes = 900 * 4;
        // The array has 600 * 3600 + 1 = 2,160,001 bytes, all set to 100. The rows overwrite all
        // but the last, which stays as the quality.
        platform::Bytes bytes(600 * row_bytes + 1, 100);
        // The stage begins 100 pixels from the window's left edge, so each row is copied from
        // there.
        for (int y = 0; y < 600; ++y)
            std::memcpy(&bytes[y * row_bytes], &window.at(100, y), row_bytes);
        for (const auto& [path, look] : before) node(path).visible = look.visible;
        return bytes;
    }
};

TEST_F(PhotoTest, HoldsTheFigureAndBackgroundAsOnScreenUnderHerName) {
    for (const bool muted : {false, true}) {
        pose(muted ? "Bexel" : "Quorvel");
        if (muted) tap("music_on");
        events();
        const State before = state();
        tool("photo");

        EXPECT_THAT(events(), ElementsAre(muted ? "save Bexel.jpg" : "save Quorvel.jpg"));
        EXPECT_TRUE(look_alike(platform().saved.back().bytes, expected_photo()));
        EXPECT_THAT(differences(before), IsEmpty());
    }
}

TEST_F(PhotoTest, WithoutPermissionNothingIsSavedAndTheNextPhotoAsksAgain) {
    pose("Quorvel");
    const State before = state();
    platform().storage_permission = Permission::unknown;
    platform().permission_requests_fail = true;
    tool("photo");
    EXPECT_THAT(differences(before), IsEmpty());

    platform().permission_requests_fail = false;
    tool("photo");
    platform().answer_permission(Permission::denied);
    EXPECT_THAT(events(), IsEmpty());

    tool("photo");
    platform().answer_permission(Permission::granted);
    // The third tap is saved by the answer and this one at once, which makes two saves and leaves
    // no request open.
    tool("photo");
    EXPECT_THAT(events(), ElementsAre("save Quorvel.jpg", "save Quorvel.jpg"));
    EXPECT_EQ(platform().open_permission_requests(), 0);
}

TEST_F(PhotoTest, AnAnswerAfterAPickStillOffersThePictureOfThatTap) {
    pose("Dovrin");
    platform().storage_permission = Permission::unknown;
    // Has to be built before the pick, which replaces the screen it shows.
    const platform::Bytes at_the_tap = expected_photo();
    tool("photo");
    pose("Ulvo");
    platform().answer_permission(Permission::granted);

    // Stops the test if nothing was saved, because `back()` below needs a picture.
    ASSERT_THAT(events(), ElementsAre("save Dovrin.jpg"));
    EXPECT_TRUE(look_alike(platform().saved.back().bytes, at_the_tap));
}

}  // namespace
}  // namespace thimble::test
