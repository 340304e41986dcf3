#pragma once

#include <vector>

#include "figure/figure.h"
#include "layers/backgrounds.h"
#include "panel/option_panel.h"
#include "platform/platform.h"
#include "shell/music_switch.h"
#include "shell/photo_export.h"
#include "shell/tool_strip.h"
#include "tables/roster.h"

namespace thimble {

// One character's screen. It goes from start mode to editing, and from there to preview and back.
// There is no mode variable: each transition's button is shown only in the mode that it leaves.
class DressUpScreen {
public:
    // Gives behaviour to `clip`, which must take no taps once the screen is gone.
    DressUpScreen(const stage::Node& clip, const Character& character,
                  const platform::Platform& platform);
    DressUpScreen(const DressUpScreen&) = delete;
    DressUpScreen& operator=(const DressUpScreen&) = delete;

private:
    void enter_start_mode();
    void subscribe();
    void bind_controls(const stage::Node& clip);

    void start_();
    void main_ok() { set_preview(true); }
    void main_for_back() { set_preview(false); }
    void set_preview(bool preview);

    void main_del();
    void shuffle_start();
    void shuffle_() { shuffle_start(); }
    void photo();
    void handleKeys(platform::Key key);

    const Character& character_;
    platform::Platform platform_;

    // The clips that the modes show, hide and move, under their instance names.
    stage::Node& Body;
    stage::Node& Border;
    stage::Node& Main_buttons;
    stage::Node& start;

    Figure figure_;
    OptionPanel panel_;
    ToolStrip strip_;
    Backgrounds backgrounds_;
    MusicSwitch music_;
    PhotoExport photo_export_;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace thimble
