#pragma once

#include <chrono>
#include <string_view>

namespace thimble::platform {

struct SoundTransform {
    double volume = 1;  // From 0 to 1.
};

class Sound {
public:
    virtual ~Sound() = default;

    virtual void play(std::string_view asset, std::chrono::milliseconds position, int loops) = 0;
    virtual void stop_all() = 0;
    // Sets the one volume that governs all sound, playing or yet to be played.
    virtual void set_global(SoundTransform transform) = 0;
};

}  // namespace thimble::platform
