#pragma once

#include "platform/ads.h"
#include "platform/application.h"
#include "platform/asset_library.h"
#include "platform/capture.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/storage.h"
#include "platform/timer.h"

namespace thimble::platform {

// All that the game asks of the machine under it. Each service outlives the game.
struct Platform {
    Application& application;
    AssetLibrary& assets;
    Sound& sound;
    Timer& timer;
    Capture& capture;
    Storage& storage;
    Ads& ads;
    Random& random;
};

}  // namespace thimble::platform
