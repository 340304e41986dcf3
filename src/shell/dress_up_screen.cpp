/*
 * Runs a character's screen by wiring buttons, keys and application events to the figure, panel,
 * music and photo export. The constructor sets up start mode, dresses the figure at random and
 * binds the controls; from then on the handlers do the work. The mode lies in which clips are
 * visible, so a transition has to show and hide them all consistently.
 */
#include "shell/dress_up_screen.h"

#include "outfit/random_outfit.h"
#include "outfit/reset.h"
#include "panel/panel_bindings.h"
#include "shell/take_off.h"
#include "shell/zoom_ladder.h"

namespace thimble {
namespace {

constexpr double start_mode_scale = 2.5;
constexpr double preview_shift = 210;  // From beside the panel to the middle of the stage.

}  // namespace

DressUpScreen::DressUpScreen(const stage::Node& clip, const Character& character,
                             const platform::Platform& platform)
    : character_(character),
      platform_(platform),
      Body(clip.child("Body")),
      Border(clip.child("Border")),
      Main_buttons(clip.child("Main_buttons")),
      start(clip.child("start")),
      figure_(Body, character.exemptions),
      panel_(Border),
      strip_(Main_buttons),
      backgrounds_(clip.child("Main_backs")),
      music_(clip.child("music_on"), clip.child("music_stop"), platform.sound),
      photo_export_(platform.capture, platform.storage, character.photo_file_name()) {
    // The members are complete by now, which matters because the handlers bound below capture
    // `this` and use them.
    enter_start_mode();
    subscribe();
    figure_.tint_skin(character.skin);
    shuffle_start();
    bind_controls(clip);
}

void DressUpScreen::enter_start_mode() {
    start.visible = true;
    Main_buttons.visible = false;
    Border.visible = false;
    // The figure is shown enlarged until start_() sets the scale back to 1.
    Body.transform.scale = start_mode_scale;
}

void DressUpScreen::subscribe() {
    platform::Application& application = platform_.application;
    // The handlers use other members through `this`. Being declared last, the list is destroyed
    // before those members are.
    subscriptions_ = {
        application.activate.subscribe([this] { music_.handleActivate(); }),
        application.deactivate.subscribe([this] { music_.handleDeactivate(); }),
        application.key_down.subscribe([this](platform::Key key) { handleKeys(key); }),
    };
}

void DressUpScreen::bind_controls(const stage::Node& clip) {
    start.on_tap = [this] { start_(); };
    strip_.bind_tabs(panel_);
    // Copied into the two zoom handlers, as this local is gone by the time they run.
    const double shift = character_.zoom_shift;
    Main_buttons.child("minus").on_tap = [this, shift] { main_minus(Body.transform, shift); };
    Main_buttons.child("plus").on_tap = [this, shift] { main_plus(Body.transform, shift); };
    Main_buttons.child("shuffle").on_tap = [this] { shuffle_(); };
    Main_buttons.child("del").on_tap = [this] { main_del(); };
    Main_buttons.child("ok").on_tap = [this] { main_ok(); };
    Main_buttons.child("for_back").on_tap = [this] { main_for_back(); };
    Main_buttons.child("photo").on_tap = [this] { photo(); };
    clip.child("music_on").on_tap = [this] { music_.music_on_(); };
    clip.child("music_stop").on_tap = [this] { music_.music_stop_(); };
    bind_panel(Border, figure_, backgrounds_);
    bind_take_off(figure_);
}

void DressUpScreen::start_() {
    start.visible = false;
    Main_buttons.visible = true;
    Border.visible = true;
    Body.transform.scale = 1;
}

// The shift is relative, so calls must alternate: from x 300, preview gives 510 and leaving it
// gives 300 again. A second call with the same value would move Body by another 210.
void DressUpScreen::set_preview(bool preview) {
    Border.visible = !preview;
    strip_.show_editing_buttons(!preview);
    strip_.show_preview_buttons(preview);
    Body.transform.x += preview ? preview_shift : -preview_shift;
}

void DressUpScreen::main_del() {
    del_1(figure_, character_);
}

// Serves both the first outfit, rolled by the constructor, and the shuffle button.
void DressUpScreen::shuffle_start() {
    roll_random_outfit(figure_, platform_.random);
}

// No frame is drawn in between, so only the capture sees the buttons gone.
void DressUpScreen::photo() {
    // The capture must come after the buttons are hidden and before they return. The preview
    // buttons are shown again whatever their state was, so this belongs to preview mode.
    strip_.show_preview_buttons(false);
    music_.show_button(false);
    photo_export_.save_pic();
    strip_.show_preview_buttons(true);
    music_.show_button(true);
}

void DressUpScreen::handleKeys(platform::Key key) {
    // Other keys are ignored, and back quits from whichever mode the screen is in.
    if (key == platform::Key::back) platform_.application.quit();
}

}  // namespace thimble
