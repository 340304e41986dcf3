/*
 * Opens the game's window through SDL and copies pictures of the view into the middle of its
 * framebuffer. Drawing and pointer conversion both go through `view` and `view_corner`, so a click
 * lands on the stage point that is drawn beneath it. `Video` is the first member of `Window`, so
 * SDL starts before the window is created and quits after the window, framebuffer and cursor are
 * gone.
 */
#include "desktop/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "desktop/quiet_stderr.h"
#include "desktop/sdl_error.h"

namespace thimble::desktop {
namespace {

using render::View;
using Surface = platform::CHandle<SDL_Surface, SDL_FreeSurface>;

constexpr const char* title = "Thimble";
constexpr SDL_Color bar_colour{0x2c, 0x16, 0x36, 0xff};

// Borrows the picture's pixels, for reading only.
Surface wrap(const platform::Picture& picture, SDL_PixelFormatEnum format) {
    constexpr int pixel_bytes = sizeof(platform::Picture::Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<platform::Picture::Pixel*>(picture.pixels.data()), picture.width, picture.height,
        8 * pixel_bytes, picture.width * pixel_bytes, format));
}

}  // namespace

Window::Video::Video() {
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A finger arrives as the mouse and in no other way, so it taps once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Keeps the desktop's compositor running, which SDL would otherwise ask X11 to bypass.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const QuietStderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display to open a window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Left to itself, SDL would rather play to nobody than fail.
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Window()
    : window_(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               View::window_width, View::window_height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!window_) throw SdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), View::window_width / 4, View::window_height / 4);
    SDL_StopTextInput();
    framebuffer_ = Framebuffer::create(*window_);
    clear();  // Has the pixels ready by the time that the first frame is.
}

View Window::view() const {
    // The smaller ratio wins: a surface 2 times the base width and 3 times the base height gives
    // scale 2, with bars above and below.
    const SDL_Surface& pixels = surface();
    return View::window(std::min(static_cast<double>(pixels.w) / View::window_width,
                                 static_cast<double>(pixels.h) / View::window_height));
}

stage::Point Window::to_stage(int window_x, int window_y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // Mouse positions come in window units, which can be coarser than pixels. With a window 800
    // wide and a surface 1600 wide, density is 2, and `window_x` 10 becomes pixel 21, the middle
    // of that unit, before the corner is taken off.
    const double density = static_cast<double>(surface().w) / width;
    const SDL_Point corner = view_corner();
    return view().to_stage(
        {(window_x + 0.5) * density - corner.x, (window_y + 0.5) * density - corner.y});
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present(const platform::Picture& picture, render::Rect area) {
    framebuffer_->show(copy(picture, area));
}

void Window::present_all(const platform::Picture& picture) {
    // The bars go first, since this fills the whole surface and the picture must land on top.
    clear();
    copy(picture, {0, 0, picture.width, picture.height});
    framebuffer_->show(surface().clip_rect);
}

void Window::set_icon(const platform::Picture& icon) {
    // This format keeps the icon's alpha, whereas `copy` uses one without alpha so that the
    // picture simply overwrites.
    SDL_SetWindowIcon(window_.get(), wrap(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void Window::show_hand_cursor(bool hand) {
    // Made on first use and then kept.
    if (hand && !hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_Cursor* const wanted = hand ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::set_notice(const std::string& notice) {
    SDL_SetWindowTitle(window_.get(), notice.empty() ? title : (title + (" - " + notice)).c_str());
}

SDL_Point Window::view_corner() const {
    const View fitted = view();
    // An odd leftover puts the spare pixel on the right or at the bottom: 101 splits into 50 and
    // 51.
    return {(surface().w - fitted.width) / 2, (surface().h - fitted.height) / 2};
}

void Window::clear() {
    SDL_Surface& pixels = surface();
    SDL_FillRect(&pixels, nullptr,
                 SDL_MapRGB(pixels.format, bar_colour.r, bar_colour.g, bar_colour.b));
}

SDL_Rect Window::copy(const platform::Picture& picture, render::Rect area) {
    const SDL_Point corner = view_corner();
    const SDL_Rect from{area.left, area.top, area.width(), area.height()};
    SDL_Rect to{corner.x + area.left, corner.y + area.top, area.width(), area.height()};
    // SDL writes the clipped rectangle back into `to`, so the caller shows just the pixels that
    // changed.
    SDL_BlitSurface(wrap(picture, SDL_PIXELFORMAT_RGB888).get(), &from, &surface(), &to);
    return to;
}

}  // namespace thimble::desktop
