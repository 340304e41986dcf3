/*
 * Drives a whole Host with hand-made SDL events and hand-advanced time, and judges it by three
 * signs: whether draw() reports a new picture, whether running() still holds, and how loud the
 * mixer is. launch() has to come first in each test, because it fills the two optionals that the
 * other helpers dereference. The helpers call handle() and advance() directly, so the 70 seconds
 * of a wait pass at once.
 */
#include "desktop/host.h"

#include <gmock/gmock.h>

namespace thimble::desktop {
namespace {

using namespace std::chrono_literals;

// The real host on SDL's dummy drivers, fed events by hand.
class HostTest : public testing::Test {
protected:
    void launch(std::string_view ad_unit) {
        // SDL reads these variables when its subsystems start, so they are set before the Host is
        // built.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        host.emplace(THIMBLE_SOURCE_ASSETS, std::string(ad_unit));
        host->open(window.emplace());
    }

    void mouse(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = at.x;
        event.button.y = at.y;
        host->handle(event);
    }

    // Whether it changes the picture.
    bool click(SDL_Point at) {
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
        return host->draw();
    }

    void key(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        host->handle(event);
    }

    bool wait(platform::Timer::Duration time) {
        host->advance(time);
        return host->draw();
    }

    static constexpr SDL_Point music_switch{138, 38};
    static constexpr SDL_Point close_button{852, 78};

    // Members are destroyed in reverse order, so the host goes before the window it was opened on.
    std::optional<Window> window;
    std::optional<Host> host;
};

TEST_F(HostTest, DrawsOnlyAfterAChangeSuchAsAPressedButton) {
    launch("another unit");
    // Nothing is left to draw after launch(), and a unit other than the house one brings no card.
    EXPECT_FALSE(wait(70s));
    EXPECT_FALSE(click({990, 10}));
    // A press without its release is enough to change the picture; the second draw() then finds
    // nothing new.
    mouse(SDL_MOUSEBUTTONDOWN, music_switch);
    EXPECT_TRUE(host->draw());
    EXPECT_FALSE(host->draw());

    key(SDLK_SPACE);
    EXPECT_TRUE(host->running());
    key(SDLK_AC_BACK);
    EXPECT_FALSE(host->running());
}

TEST_F(HostTest, TheHouseCardTakesAllInputAndNeverStacks) {
    launch(HouseAds::house_unit);
    EXPECT_TRUE(wait(70s));
    // The card is already up, so another 70 seconds must not lay a second one over it.
    EXPECT_FALSE(wait(70s));
    EXPECT_FALSE(click(music_switch));
    EXPECT_TRUE(click(close_button));
    EXPECT_TRUE(click(music_switch));

    EXPECT_TRUE(wait(70s));
    key(SDLK_ESCAPE);
    // The first press closes the card. The repeat comes from the same held key and must not count
    // as a second press, which would quit.
    key(SDLK_ESCAPE, true);
    EXPECT_TRUE(host->draw());
    EXPECT_TRUE(host->running());
    key(SDLK_ESCAPE);
    EXPECT_FALSE(host->running());
}

TEST_F(HostTest, InTheBackgroundItIsSilentAndShowsNoCard) {
    launch(HouseAds::house_unit);
    host->handle({.type = SDL_APP_WILLENTERBACKGROUND});
    // A volume of -1 asks the mixer for the current volume and leaves it as it is.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_FALSE(wait(70s));
    host->handle({.type = SDL_APP_DIDENTERFOREGROUND});
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_TRUE(wait(70s));
}

}  // namespace
}  // namespace thimble::desktop
