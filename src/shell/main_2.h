#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/dress_up_screen.h"

namespace thimble {

// The application shell: the character picker, each character's music and the ad timer.
class Main_2 {
public:
    // The name under which the asset library holds the stage's root clip.
    static constexpr std::string_view clip_class = "Main_2";

    // Starts the game on `root`. The host sends no tap or tick once the shell is gone.
    Main_2(const stage::Node& root, const platform::Platform& platform, std::string ad_unit);
    Main_2(const Main_2&) = delete;
    Main_2& operator=(const Main_2&) = delete;

private:
    void pick(const Character& character);
    void show(const Character& character);

    void Inter() { platform_.ads.show_interstitial(ad); }
    void handleActivate() { ad = ad1; }
    void handleDeactivate() { ad = ad2; }
    void handleKeys(platform::Key key);

    platform::Platform platform_;
    stage::Node& host_;
    std::optional<DressUpScreen> screen_;

    const std::string ad1;        // The configured ad unit.
    const std::string ad2 = "1";  // The placeholder, for while nobody is looking.
    std::string ad = ad1;         // The one that the next request names.
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace thimble
