/*
 * Plays one music track through SDL_mixer. Requests for a track or a volume are remembered even
 * while no device is open, and `open_device` then applies them. If it fails, later requests are
 * still stored but make no sound.
 */
#include "desktop/music_player.h"

#include "desktop/quiet_stderr.h"
#include "desktop/report.h"

namespace thimble::desktop {
namespace {

constexpr int sample_rate = 44100;
constexpr int channels = 2;
constexpr int buffer_frames = 2048;

}  // namespace

MusicPlayer::~MusicPlayer() {
    // The track must be freed while the mixer is still open. Left to the member's own destructor,
    // that would happen after the device had closed.
    stream_.reset();
    if (device_open_) Mix_CloseAudio();
}

void MusicPlayer::open_device() {
    {
        const QuietStderr quiet;
        // No format changes allowed, so any resampling comes after the loop point is joined.
        device_open_ = Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, channels, buffer_frames,
                                           nullptr, 0) == 0;
    }
    if (!device_open_) {
        report(std::string("no sound device, so playing in silence: ") + Mix_GetError());
    }
    // Catches up with whatever was asked for before the device opened.
    set_global(global_);
    start_track();
}

void MusicPlayer::play(std::string_view asset, std::chrono::milliseconds position, int loops) {
    track_ = {folder_ / (std::string(asset) + ".ogg"), position, loops};
    start_track();
}

void MusicPlayer::stop_all() {
    track_.reset();
    stream_.reset();
}

void MusicPlayer::set_global(platform::SoundTransform transform) {
    global_ = transform;
    // Scales a volume of 0 to 1 to the mixer's range: 0.5 * 128 gives 64.
    if (device_open_) Mix_VolumeMusic(static_cast<int>(global_.volume * MIX_MAX_VOLUME));
}

void MusicPlayer::start_track() {
    if (!device_open_ || !track_) return;
    stream_.reset(Mix_LoadMUS(track_->file.c_str()));
    if (!stream_ ||
        Mix_FadeInMusicPos(stream_.get(), track_->loops, 0, track_->position.count()) != 0) {
        report(track_->file.string() + ": cannot be played: " + Mix_GetError());
    }
}

}  // namespace thimble::desktop
