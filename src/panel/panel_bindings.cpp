/*
 * Connects the panel's buttons to the figure and the backgrounds by filling in their on_tap
 * handlers. Runs of numbered buttons go through the local bind, which passes a button's number on
 * to the operation; the on/off pairs are looked up by name. The handlers refer to the caller's
 * figure and backgrounds, so both must outlive any tap.
 */
#include "panel/panel_bindings.h"

#include "panel/pages.h"

namespace thimble {

void bind_panel(const stage::Node& panel, Figure& figure, Backgrounds& backgrounds) {
    // The operation and the number are copied into on_tap, because a handler runs long after bind
    // has returned and its locals are gone.
    const auto bind = [&panel](const ButtonRun& run, auto operation) {
        run.for_each(panel, [&](stage::Node& button, int number) {
            button.on_tap = [operation, number] { operation(number); };
        });
    };

    // The number is passed on as it is, so the back layer receives numbers that start at
    // first_back_style, not at 0 or 1.
    bind(buttons::hair, [&](int n) {
        (n < HairLayer::first_back_style ? figure.Hair_forw : figure.Hair_back).body_hair(n);
    });
    bind(buttons::hair_1_color, [&](int n) { figure.body_hair_1_color(n); });
    bind(buttons::hair_2_color, [&](int n) { figure.body_hair_2_color(n); });
    panel.child("hair_2_ok").on_tap = [&] { figure.body_hair_2_ok(); };
    panel.child("hair_2_del").on_tap = [&] { figure.body_hair_2_del(); };

    bind(buttons::eye_1_color, [&](int n) { figure.eye.body_eye_1_color(n); });
    panel.child("eye_2_ok").on_tap = [&] { figure.eye.eye_2_ok(); };
    panel.child("eye_2_del").on_tap = [&] { figure.eye.eye_2_del(); };
    bind(buttons::eye_2_color, [&](int n) { figure.eye.body_eye_2_color(n); });

    bind(buttons::but_lips, [&](int n) { figure.mc_lips.body_lips(n); });
    bind(buttons::lips_color, [&](int n) { figure.mc_lips.body_lips_color(n); });

    // The handlers capture slot by value: it changes on each round and is gone after the loop, so
    // a reference to it would dangle.
    for (int slot = 1; slot <= slot_count; ++slot) {
        bind(buttons::but_dress.at(slot - 1),
             [&figure, slot](int n) { figure.body_but_dress(slot, n); });
        // The dress is looked up at the tap, not while binding, so the colour goes to whatever
        // body_dress returns for the slot at that moment.
        bind(buttons::dress_color.at(slot - 1),
             [&figure, slot](int n) { figure.body_dress(slot).body_dress_color(n); });
    }

    bind(buttons::but_shoes, [&](int n) { figure.body_shoes.body_but_shoes(n); });
    bind(buttons::shoes_color, [&](int n) { figure.body_shoes.body_shoes_color(n); });
    bind(buttons::but_socks, [&](int n) { figure.body_socks.body_but_socks(n); });
    bind(buttons::socks_color, [&](int n) { figure.body_socks.body_socks_color(n); });

    bind(buttons::but_accs, [&](int n) { figure.body_but_accs(n); });
    bind(buttons::accs_color, [&](int n) { figure.body_accs_color(n); });
    bind(buttons::skin_color, [&](int n) { figure.body_skin_color(n); });

    bind(buttons::but_backs, [&](int n) { backgrounds.body_but_backs(n); });
    bind(buttons::backs_color, [&](int n) { backgrounds.body_backs_color(n); });
}

}  // namespace thimble
