#pragma once

#include "platform/sound.h"
#include "stage/node.h"

namespace thimble {

// Two buttons, one shown at a time, that mute and unmute through the global volume.
class MusicSwitch {
public:
    // Starts on, and sets the volume to match: the screen before may have been muted.
    MusicSwitch(stage::Node& music_on, stage::Node& music_stop, platform::Sound& sound);

    // Each is named after the button that runs it, so `music_on_` is the one that mutes.
    void music_on_() { set_muted(true); }
    void music_stop_() { set_muted(false); }

    void handleActivate() { set_volume(on_button_.visible ? 1 : 0); }
    void handleDeactivate() { set_volume(0); }

    // Hidden only for the moment of a photo.
    void show_button(bool shown);

private:
    void set_muted(bool muted);
    void set_volume(double volume);

    stage::Node& on_button_;
    stage::Node& stop_button_;
    platform::Sound& sound_;
    bool muz = false;  // Muted.
    platform::SoundTransform myTransform;
};

}  // namespace thimble
