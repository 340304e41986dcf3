#include "render/raster_cache.h"

#include <cmath>

#include "render/rasteriser.h"

namespace thimble::render {
namespace {

// In pictures of the view's size: room for all seven backgrounds and a whole wardrobe.
constexpr std::size_t budget_in_frames = 14;

}  // namespace

RasterCache::RasterCache(const SvgLibrary& library, const View& view)
    : library_(&library), view_(view) {}

std::size_t RasterCache::budget() const {
    return budget_in_frames * view_.width * view_.height * sizeof(platform::Picture::Pixel);
}

Sprite RasterCache::sprite(const stage::Shape& shape) {
    const stage::Transform exact = view_.to_pixels * shape.transform;
    const int x = static_cast<int>(std::floor(exact.x + 0.5));
    const int y = static_cast<int>(std::floor(exact.y + 0.5));
    const Key anywhere{shape.drawing, exact.scale};
    const Key only_here{shape.drawing, exact.scale, true, x, y};

    const Entry* entry = find(anywhere);
    if (entry == nullptr) entry = find(only_here);
    if (entry == nullptr) {
        const stage::Transform snapped{static_cast<double>(x), static_cast<double>(y), exact.scale};
        auto [raster, area] =
            rasterise(library_->drawing(shape.drawing), snapped, view_.width, view_.height);
        const bool whole = area.left > 0 && area.top > 0 && area.right < view_.width &&
                           area.bottom < view_.height;
        entry = &insert({whole ? anywhere : only_here, {std::move(raster), area.moved(-x, -y)}});
    }
    return {entry->sprite.raster, entry->sprite.area.moved(x, y)};
}

const RasterCache::Entry* RasterCache::find(const Key& key) {
    const auto found = by_key_.find(key);
    if (found == by_key_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &entries_.front();
}

const RasterCache::Entry& RasterCache::insert(Entry entry) {
    bytes_ += entry.sprite.raster->bytes();
    while (bytes_ > budget() && !entries_.empty()) {
        bytes_ -= entries_.back().sprite.raster->bytes();
        by_key_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front(std::move(entry));
    by_key_.emplace(entries_.front().key, entries_.begin());
    return entries_.front();
}

}  // namespace thimble::render
