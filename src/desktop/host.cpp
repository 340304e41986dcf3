/*
 * Connects SDL's events, the timer and the canvas to the game's shell. Each turn of the loop
 * handles the waiting events, advances the timer by the time that has passed, and draws once.
 * Input goes to whichever tree is in front, and `exposed_` carries the need for a full repaint
 * from the event handlers to `draw`. The window is unknown until `open`, which must therefore come
 * before the loop or any of its steps.
 */
#include "desktop/host.h"

#include <utility>

#include "desktop/files.h"
#include "desktop/report.h"

namespace thimble::desktop {
namespace {

// The saver's dialogs call this from their waiting thread. It only queues an event, so that
// `saver_.poll()` runs on the loop's own thread.
void wake_event_loop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

platform::Picture draw_icon(render::SvgLibrary& library) {
    constexpr int size = 128;
    platform::Picture icon(size, size);
    // The temporary tree lives until the end of this statement, which is as long as the drawing
    // needs it.
    render::photograph(library, *library.instantiate("Window_Icon"), icon);
    return icon;
}

}  // namespace

// Members are built in the order of their declaration: the library before the tree, the tree
// before what draws it, and the shell last because it receives references to the rest.
Host::Host(const std::filesystem::path& assets, std::string ad_unit)
    : library_(assets / "shell.svg"),
      root_(library_.instantiate(Main_2::clip_class)),
      canvas_(library_, render::View::window()),
      pointer_(canvas_.renderer()),
      music_(assets / "music"),
      camera_(library_, *root_),
      saver_({.dialog_program = "zenity",
              .folder = pictures_folder(),
              .wake = wake_event_loop,
              .tell =
                  [this](const std::string& news) {
                      // `window_` is read when there is news, not when the lambda is made, so it
                      // may still be null at this point.
                      report(news);
                      window_->set_notice(news);
                  }}),
      ads_(library_),
      shell_(*root_, {*this, library_, music_, timer_, camera_, saver_, ads_, random_},
             std::move(ad_unit)) {
    // Painted with no window yet. `open` can show this frame as it is, unless the window's view
    // differs and `fit_canvas` has to start again.
    canvas_.update(draw_list());
}

void Host::open(Window& window) {
    window_ = &window;
    // `exposed_` starts out true, so this presents the whole picture even if nothing has changed
    // since the constructor.
    draw();
    window_->set_icon(draw_icon(library_));
    music_.open_device();
}

void Host::run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point accounted = Clock::now();
    while (running_) {
        const auto due_in = timer_.due_in();
        SDL_Event event;
        // With no timer due, -1 sleeps until an event comes. Otherwise the call gives up when the
        // timer is due, and the loop goes on without an event.
        if (SDL_WaitEventTimeout(&event, due_in ? static_cast<int>(due_in->count()) : -1) != 0) {
            // Empties the queue before drawing, so a burst of mouse movements costs one frame
            // rather than one each.
            do {
                handle(event);
            } while (running_ && SDL_PollEvent(&event) != 0);
        }
        const auto elapsed =
            std::chrono::floor<platform::Timer::Duration>(Clock::now() - accounted);
        // Moves on only by the whole ticks handed out, so the remainder is kept. With millisecond
        // ticks, 16.7 ms counts as 16 and the other 0.7 goes into the next turn.
        accounted += elapsed;
        advance(elapsed);
        draw();
    }
}

void Host::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_WINDOWEVENT:
            handle_window(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            in_background_ = event.type == SDL_APP_WILLENTERBACKGROUND;
            update_activity();
            break;
        case SDL_MOUSEMOTION:
            cursor_ = window_->to_stage(event.motion.x, event.motion.y);
            pointer_.move(front(), cursor_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handle_button(event.button);
            break;
        case SDL_KEYDOWN:
            handle_key(event.key);
            break;
        case SDL_USEREVENT:
            saver_.poll();
            break;
        default:
            break;
    }
}

// A timer may raise or remove the card. The tree in front is then a different one, so a press
// begun on the old one is dropped.
void Host::advance(platform::Timer::Duration elapsed) {
    const bool card_was_up = ads_.showing();
    timer_.advance(elapsed);
    if (ads_.showing() != card_was_up) pointer_.cancel();
}

bool Host::draw() {
    // Must come first: a new canvas sets `exposed_`, which is read below.
    fit_canvas();
    const render::Rect changed = canvas_.update(draw_list());
    const bool exposed = std::exchange(exposed_, false);
    if (exposed) {
        window_->present_all(canvas_.picture());
    } else if (!changed.empty()) {
        window_->present(canvas_.picture(), changed);
    }

    // A tap or the card may have put something else under the cursor.
    pointer_.move(front(), cursor_);
    window_->show_hand_cursor(pointer_.over_button());
    return exposed || !changed.empty();
}

void Host::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        default:
            break;
    }
    // Done for every window event, because whether the window is minimised is asked of the window
    // and not tracked here.
    update_activity();
}

void Host::handle_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    cursor_ = window_->to_stage(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        window_->set_notice("");
        pointer_.press(front(), cursor_);
    } else {
        pointer_.release(front(), cursor_);
    }
}

void Host::handle_key(const SDL_KeyboardEvent& event) {
    // A held key must not close the card and then quit the game.
    if (event.repeat != 0) return;
    const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    // While the card is up the game hears no keys: back closes the card and the others are
    // ignored.
    if (!ads_.showing()) {
        key_down.send(back ? platform::Key::back : platform::Key::other);
    } else if (back) {
        ads_.close();
    }
}

void Host::update_activity() {
    const bool active = focused_ && !in_background_ && !window_->minimised();
    // Sends a signal only when the combined state changes. Losing the focus and then being
    // minimised gives one `deactivate`, not two.
    if (std::exchange(active_, active) != active) (active ? activate : deactivate).send();
}

void Host::fit_canvas() {
    const render::View view = window_->view();
    if (view == canvas_.renderer().view()) return;
    canvas_ = render::Canvas(library_, view);
    exposed_ = true;
}

const stage::Node& Host::front() const {
    return ads_.showing() ? ads_.card() : *root_;
}

stage::DrawList Host::draw_list() const {
    stage::DrawList list = stage::draw_list(*root_, pointer_.pressed());
    const stage::DrawList card = stage::draw_list(ads_.card(), pointer_.pressed());
    // Added after the stage, so that the card is drawn over it. Only this list joins the two
    // trees.
    list.insert(list.end(), card.begin(), card.end());
    return list;
}

}  // namespace thimble::desktop
