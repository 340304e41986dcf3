/*
 * Keeps the mute flag, the global volume and the two buttons in step: a change of the flag sets
 * the volume to 0 or 1, then shows the button that fits.
 */
#include "shell/music_switch.h"

namespace thimble {

MusicSwitch::MusicSwitch(stage::Node& music_on, stage::Node& music_stop, platform::Sound& sound)
    : on_button_(music_on), stop_button_(music_stop), sound_(sound) {
    set_muted(false);
}

void MusicSwitch::show_button(bool shown) {
    on_button_.visible = shown && !muz;
    stop_button_.visible = shown && muz;
}

void MusicSwitch::set_muted(bool muted) {
    muz = muted;
    set_volume(muted ? 0 : 1);
    show_button(true);
}

void MusicSwitch::set_volume(double volume) {
    myTransform.volume = volume;
    sound_.set_global(myTransform);
}

}  // namespace thimble
