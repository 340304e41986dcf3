#pragma once

#include <SDL.h>

#include <string>

#include "desktop/framebuffer.h"
#include "platform/c_handle.h"
#include "platform/picture.h"
#include "render/view.h"

namespace thimble::desktop {

// The game's window. The stage keeps its proportions in the middle, with plain bars around it.
class Window {
public:
    // Throws std::runtime_error if there is no display.
    Window();

    // The largest view that fits, in the display's true pixels.
    [[nodiscard]] render::View view() const;
    [[nodiscard]] stage::Point to_stage(int window_x, int window_y) const;
    [[nodiscard]] bool minimised() const;

    // Shows that part of a picture of the view.
    void present(const platform::Picture& picture, render::Rect area);
    // Shows the whole of it, and the bars.
    void present_all(const platform::Picture& picture);

    void set_icon(const platform::Picture& icon);
    void show_hand_cursor(bool hand);
    // A few words beside the title; empty for none.
    void set_notice(const std::string& notice);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    [[nodiscard]] SDL_Surface& surface() const { return framebuffer_->surface(); }
    [[nodiscard]] SDL_Point view_corner() const;
    void clear();
    SDL_Rect copy(const platform::Picture& picture, render::Rect area);

    Video video_;
    platform::CHandle<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Framebuffer> framebuffer_;
    platform::CHandle<SDL_Cursor, SDL_FreeCursor> hand_;
};

}  // namespace thimble::desktop
