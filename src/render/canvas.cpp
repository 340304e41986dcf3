/*
 * Compares the new draw list with the one painted last, joins the bounds of the marks that differ
 * into one rectangle, and whitens and redraws that rectangle.
 */
#include "render/canvas.h"

#include <algorithm>

namespace thimble::render {

Rect Canvas::update(const stage::DrawList& list) {
    renderer_.prepare(list);
    std::vector<Painted> next;
    next.reserve(list.size());
    for (const stage::Mark& mark : list) next.push_back({mark, renderer_.bounds(mark)});

    // What the two frames begin and end with alike cannot have changed a pixel.
    const auto [old_first, new_first] = std::ranges::mismatch(painted_, next);
    // The backward search stops where the forward one did, so no mark is counted in both. From A B
    // C to A X C, only B and X remain.
    const auto [old_last, new_last] =
        std::mismatch(painted_.rbegin(), std::reverse_iterator(old_first), next.rbegin(),
                      std::reverse_iterator(new_first));
    Rect damage;
    const auto add = [&damage](const Painted& painted) { damage = damage | painted.bounds; };
    // Old bounds count as well as new ones, since a mark that moved or went away must be wiped
    // from where it was.
    std::for_each(old_first, old_last.base(), add);
    std::for_each(new_first, new_last.base(), add);
    // Replaces the list only now, because old_first and old_last point into it.
    painted_ = std::move(next);
    if (damage.empty()) return {};

    for (int y = damage.top; y < damage.bottom; ++y) {
        std::fill_n(&picture_.at(damage.left, y), damage.width(), platform::opaque_white);
    }
    // Takes the full list, as the white fill also wiped unchanged marks within the damage.
    renderer_.draw(list, picture_, damage);
    return damage;
}

}  // namespace thimble::render
