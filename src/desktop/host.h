#pragma once

#include <chrono>
#include <filesystem>

#include "desktop/camera.h"
#include "desktop/house_ads.h"
#include "desktop/music_player.h"
#include "desktop/photo_saver.h"
#include "desktop/system_random.h"
#include "desktop/window.h"
#include "render/canvas.h"
#include "shell/main_2.h"
#include "stage/pointer.h"

namespace thimble::desktop {

// The game on a desktop: it joins the shell to the window, and runs the event loop.
class Host final : platform::Application {
public:
    // Starts the game and paints its first frame. It needs no window yet, so another thread may
    // do this while one opens. Throws AssetError.
    Host(const std::filesystem::path& assets, std::string ad_unit);

    // Shows the first frame and starts the music. The window must outlive the host.
    void open(Window& window);

    // Until the player quits: sleeps, handles what woke it, and draws if anything has changed.
    void run();

    // The steps of the loop, for a caller with its own events and clock.
    void handle(const SDL_Event& event);
    void advance(platform::Timer::Duration elapsed);
    // Returns whether there was anything to draw.
    bool draw();

    [[nodiscard]] bool running() const { return running_; }

private:
    void quit() override { running_ = false; }

    void handle_window(const SDL_WindowEvent& event);
    void handle_button(const SDL_MouseButtonEvent& event);
    void handle_key(const SDL_KeyboardEvent& event);
    void update_activity();
    void fit_canvas();

    // The tree that takes input: the card while it is up, else the stage.
    [[nodiscard]] const stage::Node& front() const;
    [[nodiscard]] stage::DrawList draw_list() const;

    Window* window_ = nullptr;
    render::SvgLibrary library_;
    std::unique_ptr<stage::Node> root_;
    render::Canvas canvas_;
    stage::Pointer pointer_;

    MusicPlayer music_;
    platform::Timer timer_;
    Camera camera_;
    PhotoSaver saver_;
    HouseAds ads_;
    SystemRandom random_;
    Main_2 shell_;

    stage::Point cursor_;
    bool running_ = true;
    bool exposed_ = true;  // The window has lost its pixels.
    bool focused_ = true;
    bool in_background_ = false;
    bool active_ = true;
};

}  // namespace thimble::desktop
