#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace thimble::desktop {

// What could not be done, and SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

}  // namespace thimble::desktop
