#include "shell/zoom_ladder.h"

#include <algorithm>
#include <array>

namespace thimble {
namespace {

struct Step {
    double scale;
    int shifts_left;  // From the figure's drawn position.
};

constexpr std::array<Step, 6> ladder{{{1, 0}, {1.3, 0}, {1.6, 1}, {2, 2}, {2.5, 3}, {3, 4}}};

void climb(stage::Transform& figure, double zoom_shift, int direction) {
    // Exact equality is safe: every scale that the figure ever has is copied from a step.
    const auto from = std::ranges::find(ladder, figure.scale, &Step::scale) - ladder.begin();
    const auto to = from + direction;
    if (from == std::ssize(ladder) || to < 0 || to == std::ssize(ladder)) return;

    figure.scale = ladder.at(to).scale;
    figure.x -= (ladder.at(to).shifts_left - ladder.at(from).shifts_left) * zoom_shift;
}

}  // namespace

void main_plus(stage::Transform& figure, double zoom_shift) {
    climb(figure, zoom_shift, +1);
}

void main_minus(stage::Transform& figure, double zoom_shift) {
    climb(figure, zoom_shift, -1);
}

}  // namespace thimble
