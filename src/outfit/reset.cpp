#include "outfit/reset.h"

namespace thimble {
namespace {

constexpr int signature_front_style = 6;
constexpr int signature_back_style = 12;
constexpr int signature_lips = 3;

}  // namespace

void del_1(Figure& figure, const Character& character) {
    del_2(figure);
    figure.tint_skin(character.skin);

    figure.Hair_forw.body_hair(signature_front_style);
    figure.Hair_back.body_hair(signature_back_style);
    // Only these two: the other styles keep their curls for when they are picked again.
    figure.Hair_forw.hide_curl(signature_front_style);
    figure.Hair_back.hide_curl(signature_back_style);

    figure.eye.eye_2_del();
    figure.eye.tint_eyes(character.reset_eyes);
    figure.Hair_forw.tint_hair(character.reset_hair);
    figure.Hair_back.tint_hair(character.reset_hair);
    figure.eye.tint_brows(character.reset_hair);
    figure.mc_lips.body_lips(signature_lips);
}

void del_2(Figure& figure) {
    figure.hide_items();
    figure.truhani_1.visible = true;
}

}  // namespace thimble
