/*
 * Gives the window a surface to paint on and puts the changed part on the display. X11 uses SDL's
 * own window surface; other drivers get a surface of ours, copied through a texture. A caller
 * fetches the surface for each frame, paints it and then calls `show`, because a resize replaces
 * the surface and the texture is made along with it.
 */
#include "desktop/framebuffer.h"

#include <string_view>

#include "desktop/sdl_error.h"
#include "platform/c_handle.h"

namespace thimble::desktop {
namespace {

using platform::CHandle;

// Passes the pointer through, so it can wrap an SDL call in place and turn a null result into an
// exception.
template <typename T>
T* checked(T* made) {
    if (made == nullptr) throw SdlError("cannot draw in the window");
    return made;
}

// X11 takes plain pixels, which saves the time and memory of loading OpenGL.
class PlainFramebuffer final : public Framebuffer {
public:
    explicit PlainFramebuffer(SDL_Window& window) : window_(window) {
        // SDL reads the hint when it first makes the window's surface, so it has to be set before
        // `surface` is called.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    // The surface belongs to SDL and must not be freed here. A resize invalidates it, hence the
    // fresh request on every call.
    SDL_Surface& surface() override { return *checked(SDL_GetWindowSurface(&window_)); }
    void show(const SDL_Rect& changed) override {
        SDL_UpdateWindowSurfaceRects(&window_, &changed, 1);
    }

private:
    SDL_Window& window_;
};

// Elsewhere SDL's window surface ignores the display's density, so we keep a texture of our own.
class TextureFramebuffer final : public Framebuffer {
public:
    explicit TextureFramebuffer(SDL_Window& window)
        : renderer_(checked(SDL_CreateRenderer(&window, -1, 0))) {}

    SDL_Surface& surface() override {
        constexpr auto format = SDL_PIXELFORMAT_RGB888;
        int width = 0;
        int height = 0;
        // This size is in real pixels: a window of 1000 by 600 at double density gives 2000 by
        // 1200.
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        if (!surface_ || surface_->w != width || surface_->h != height) {
            surface_.reset(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)));
            // The texture shares the surface's size and format, so `show` can copy rows without
            // converting them.
            texture_.reset(checked(SDL_CreateTexture(renderer_.get(), format,
                                                     SDL_TEXTUREACCESS_STREAMING, width, height)));
        }
        return *surface_;
    }

    void show(const SDL_Rect& changed) override {
        // The first changed pixel. With a pitch of 4000 bytes and 4 bytes a pixel, x = 10 and y =
        // 2 start at 2 * 4000 + 10 * 4 = 8040.
        const Uint8* const corner = static_cast<const Uint8*>(surface_->pixels) +
                                    changed.y * surface_->pitch +
                                    changed.x * surface_->format->BytesPerPixel;
        // The pitch is that of the whole surface, since that is the distance between rows even in
        // a narrow rectangle.
        SDL_UpdateTexture(texture_.get(), &changed, corner, surface_->pitch);
        // The whole texture is drawn although little changed, because SDL does not promise to keep
        // the back buffer's contents after a present.
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    // Declared first and so destroyed last: the texture must go while its renderer still exists.
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    CHandle<SDL_Texture, SDL_DestroyTexture> texture_;
    CHandle<SDL_Surface, SDL_FreeSurface> surface_;
};

}  // namespace

std::unique_ptr<Framebuffer> Framebuffer::create(SDL_Window& window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        return std::make_unique<PlainFramebuffer>(window);
    }
    return std::make_unique<TextureFramebuffer>(window);
}

}  // namespace thimble::desktop
