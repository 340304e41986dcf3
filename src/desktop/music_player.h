#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/c_handle.h"
#include "platform/sound.h"

namespace thimble::desktop {

// Streams one Ogg track at a time. Whatever goes wrong, it says so in a line and stays silent.
class MusicPlayer final : public platform::Sound {
public:
    explicit MusicPlayer(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Opens the sound device and starts what has been asked for so far. It is a step of its own
    // because it can be slow, and the first frame should not wait for it.
    void open_device();

    void play(std::string_view asset, std::chrono::milliseconds position, int loops) override;
    void stop_all() override;
    void set_global(platform::SoundTransform transform) override;

private:
    struct Track {
        std::filesystem::path file;
        std::chrono::duration<double> position;
        int loops;
    };

    void start_track();

    std::filesystem::path folder_;
    bool device_open_ = false;
    platform::SoundTransform global_;
    std::optional<Track> track_;
    platform::CHandle<Mix_Music, Mix_FreeMusic> stream_;
};

}  // namespace thimble::desktop
