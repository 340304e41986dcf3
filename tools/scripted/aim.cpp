/*
 * Finds a stage point where a tap lands on a node, well away from its edges and from whatever
 * covers it. aim() bounds the node's marks in pixels, then deepest_spot() puts a grid over that
 * area and asks the hit test about each sample. The grid gets finer until a spot is good enough.
 */
#include "scripted/aim.h"

#include <algorithm>
#include <vector>

namespace thimble::scripted {
namespace {

constexpr int first_samples_across = 16;

struct Spot {
    stage::Point point;
    int depth = 0;  // The side, in samples, of the square of hits around it.
};

// The middle of the largest square of hits among samples `step` pixels apart.
template <typename Hits>
Spot deepest_spot(const render::View& view, render::Rect area, int step, Hits hits) {
    const auto sample = [&](int column, int row) {
        return view.to_stage({static_cast<double>(area.left + column * step),
                              static_cast<double>(area.top + row * step)});
    };
    const int columns = area.width() / step + 1;
    std::vector<int> above(columns + 1);
    std::vector<int> sides(columns + 1);
    Spot best;
    for (int row = 0; row * step < area.height(); ++row, above.swap(sides)) {
        for (int column = 0; column < columns; ++column) {
            // The side of the largest square of hits whose bottom right corner is this sample:
            // neighbours of 2, 1 and 2 give 2.
            int& side = sides[column + 1];
            side = hits(sample(column, row))
                       ? 1 + std::min({sides[column], above[column], above[column + 1]})
                       : 0;
            // With side 3 at column 5 the square spans columns 3 to 5, and 5 - 3 / 2 = 4 is its
            // middle.
            if (side > best.depth) best = {sample(column - side / 2, row - side / 2), side};
        }
    }
    return best;
}

}  // namespace

std::optional<stage::Point> aim(const stage::DrawList& list, const stage::Node& node,
                                render::Renderer& renderer) {
    render::Rect area;
    for (const stage::Mark& mark : list) {
        if (mark.target->is_within(node)) area = area | renderer.bounds(mark);
    }
    if (area.empty()) return std::nullopt;

    stage::DrawList nearby = list;
    // Marks of other nodes stay if they overlap the area, since they may cover the node.
    std::erase_if(nearby, [&](const auto& mark) { return (renderer.bounds(mark) & area).empty(); });
    const auto hits = [&](stage::Point point) {
        const stage::Node* hit = stage::hit_test(nearby, point, renderer);
        return hit != nullptr && hit->is_within(node);
    };

    // Coarse first, and finer only for what is thin or mostly covered.
    int step = std::max(area.width(), area.height()) / first_samples_across + 1;
    for (;; step /= 2) {
        const Spot spot = deepest_spot(renderer.view(), area, step, hits);
        // Depth 3 means hits all round the point. An area 100 pixels wide and high tries steps 7,
        // 3 and 1, and step 1 returns either way, so the step never becomes 0.
        if (spot.depth >= 3 || (step == 1 && spot.depth > 0)) return spot.point;
        if (step == 1) return std::nullopt;
    }
}

}  // namespace thimble::scripted
