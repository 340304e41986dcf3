#pragma once

#include <SDL.h>

#include <memory>

namespace thimble::desktop {

// A window's pixels, as many as the display really has there.
class Framebuffer {
public:
    // The kind that suits the video driver. Throws SdlError, as do the functions below.
    static std::unique_ptr<Framebuffer> create(SDL_Window& window);

    virtual ~Framebuffer() = default;

    // After a change of size this is a new surface, with nothing on it.
    virtual SDL_Surface& surface() = 0;
    // Puts the surface on the display; only `changed` differs from last time.
    virtual void show(const SDL_Rect& changed) = 0;
};

}  // namespace thimble::desktop
