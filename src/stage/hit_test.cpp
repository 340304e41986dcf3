/*
 * Walks the list from its end, the top of the stage, and stops at the first mark whose drawing,
 * and mask if it has one, covers the point.
 */
#include "stage/hit_test.h"

#include <algorithm>

namespace thimble::stage {

const Node* hit_test(const DrawList& list, Point point, Ink& ink) {
    const auto top = std::find_if(list.rbegin(), list.rend(), [&](const Mark& mark) {
        return (!mark.mask || ink.covers(*mark.mask, point)) && ink.covers(mark.shape, point);
    });
    return top == list.rend() ? nullptr : top->target;
}

}  // namespace thimble::stage
