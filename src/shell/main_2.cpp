/*
 * Keeps one character's screen at a time in the host node. The constructor subscribes to the
 * application's events, starts the ad timer, wires the picker and shows the first roster entry.
 * From then on a picker tap goes through `pick`, which clears away the old screen, and `show`,
 * which builds the next.
 */
#include "shell/main_2.h"

namespace thimble {
namespace {

using namespace std::chrono_literals;

constexpr auto ad_period = 70'000ms;
constexpr int music_loops = 1000;
constexpr stage::Transform screen_place{.x = 450, .y = 300};

}  // namespace

Main_2::Main_2(const stage::Node& root, const platform::Platform& platform, std::string ad_unit)
    : platform_(platform), host_(root.child("host")), ad1(std::move(ad_unit)) {
    platform::Application& application = platform_.application;
    subscriptions_ = {
        application.activate.subscribe([this] { handleActivate(); }),
        application.deactivate.subscribe([this] { handleDeactivate(); }),
        application.key_down.subscribe([this](platform::Key key) { handleKeys(key); }),
    };
    platform_.ads.initialise("1");
    platform_.timer.start(ad_period, [this] { Inter(); });
    for (const Character& character : roster) {
        // `roster` has static storage, so the captured reference stays good for as long as the
        // handler lives.
        root.child("picker", character.picker_button).on_tap = [this, &character] {
            pick(character);
        };
    }
    show(roster.front());
}

void Main_2::pick(const Character& character) {
    platform_.sound.stop_all();
    // The screen was built on the clip that the next line destroys, so it goes first.
    screen_.reset();
    host_.remove_children();
    show(character);
}

void Main_2::show(const Character& character) {
    platform_.sound.play(character.music, 0ms, music_loops);
    auto clip = platform_.assets.instantiate(character.screen_class());
    screen_.emplace(*clip, character, platform_);
    clip->transform = screen_place;
    host_.add_child(std::move(clip));
}

void Main_2::handleKeys(platform::Key key) {
    if (key == platform::Key::back) platform_.application.quit();
}

}  // namespace thimble
