/*
 * Keeps rasterised drawings for reuse within a byte budget, dropping the least recently used
 * first. prepare() makes what a draw list lacks in parallel, and sprite() then serves single
 * shapes, making any that are still missing. A raster that lies clear of the view's edges is
 * reused wherever the drawing goes at that scale; one that reaches an edge is filed for its own
 * place.
 */
#include "render/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "render/parallel.h"
#include "render/rasteriser.h"

namespace thimble::render {
namespace {

// In pictures of the view's size: room for all seven backgrounds and a whole wardrobe.
constexpr std::size_t budget_in_frames = 12;

}  // namespace

// Keeps a pointer to the library, which must therefore outlive the cache.
RasterCache::RasterCache(const SvgLibrary& library, const View& view)
    : library_(&library), view_(view) {}

std::size_t RasterCache::budget() const {
    // Never less than at the opening size: a tiny view must still hold one whole scene.
    const int pixels =
        std::max(view_.width * view_.height, View::window_width * View::window_height);
    // If the view is the larger of the two, 1000 by 800 gives 12 * 800,000 * 4 = 38,400,000 bytes.
    return budget_in_frames * pixels * sizeof(platform::Picture::Pixel);
}

void RasterCache::prepare(const stage::DrawList& list) {
    std::vector<Request> missing;
    std::set<Key> asked;
    for (const stage::Mark& mark : list) {
        const Request request = request_for(mark.shape);
        // find() also marks a hit as recently used, so the inserts below evict other entries
        // first. A drawing wanted in two places is made once here; if it turns out to reach an
        // edge, sprite() makes the second.
        if (find(request) == nullptr && asked.insert(request.anywhere()).second) {
            missing.push_back(request);
        }
    }
    // The slots exist beforehand, so each task writes to its own. The list and the map have no
    // lock and are changed only after the parallel part.
    std::vector<Entry> made(missing.size());
    parallel_for(missing.size(), [&](std::size_t i) { made[i] = make(missing[i]); });
    for (Entry& entry : made) insert(std::move(entry));
}

Sprite RasterCache::sprite(const stage::Shape& shape) {
    const Request request = request_for(shape);
    const Entry* entry = find(request);
    if (entry == nullptr) entry = &insert(make(request));
    const auto [x, y] = request.origin;
    // The sprite shares ownership of the raster, so it stays valid if the entry is evicted later.
    return {entry->sprite.raster, entry->sprite.area.moved(x, y)};
}

RasterCache::Request RasterCache::request_for(const stage::Shape& shape) const {
    const stage::Transform exact = view_.to_pixels * shape.transform;
    // Whole-pixel origins let one raster serve many places. Halves go up on both sides of zero,
    // -2.5 to -2, where std::round would give -3.
    const auto nearest = [](double at) { return static_cast<int>(std::floor(at + 0.5)); };
    return {shape.drawing, exact.scale, {nearest(exact.x), nearest(exact.y)}};
}

RasterCache::Entry RasterCache::make(const Request& request) const {
    const auto [x, y] = request.origin;
    const stage::Transform to_pixels{static_cast<double>(x), static_cast<double>(y), request.scale};
    auto [raster, area] =
        rasterise(library_->drawing(request.drawing), to_pixels, view_.width, view_.height);
    // A drawing that touches the edge of the view may have been cut off there, so its raster is
    // not reused elsewhere.
    const bool whole =
        area.left > 0 && area.top > 0 && area.right < view_.width && area.bottom < view_.height;
    // The area is stored relative to the origin: a left edge at 90 with the origin at 100 is kept
    // as -10, and an origin at 300 later puts it at 290.
    return {whole ? request.anywhere() : request.only_here(),
            {std::move(raster), area.moved(-x, -y)}};
}

const RasterCache::Entry* RasterCache::find(const Request& request) {
    auto found = by_key_.find(request.anywhere());
    if (found == by_key_.end()) found = by_key_.find(request.only_here());
    if (found == by_key_.end()) return nullptr;
    // splice moves the list node without copying it, so the iterators held in by_key_ stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &entries_.front();
}

const RasterCache::Entry& RasterCache::insert(Entry entry) {
    bytes_ += entry.sprite.raster->bytes();
    // The newcomer is counted but not yet listed, so it cannot evict itself; one larger than the
    // budget ends up alone in the cache.
    while (bytes_ > budget() && !entries_.empty()) {
        bytes_ -= entries_.back().sprite.raster->bytes();
        by_key_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front(std::move(entry));
    // emplace would keep an existing key, so callers insert only after find() has failed.
    by_key_.emplace(entries_.front().key, entries_.begin());
    return entries_.front();
}

}  // namespace thimble::render
