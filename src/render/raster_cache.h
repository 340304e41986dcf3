#pragma once

#include <list>
#include <map>

#include "render/raster.h"
#include "render/svg_library.h"
#include "render/view.h"
#include "stage/draw_list.h"

namespace thimble::render {

// The rasters of one view, made when first asked for. Past its budget it forgets those that have
// gone unused the longest.
class RasterCache {
public:
    RasterCache(const SvgLibrary& library, const View& view);

    // The shape's origin is put on a whole pixel, so that one raster serves wherever it stands.
    Sprite sprite(const stage::Shape& shape);

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] std::size_t budget() const;

private:
    struct Key {
        stage::DrawingId drawing{};
        double scale = 0;
        // A raster that the view's edge cuts off is good for one origin only.
        bool cut = false;
        int x = 0;
        int y = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Key key;
        Sprite sprite;  // Placed as if its origin were pixel (0, 0).
    };

    const Entry* find(const Key& key);
    const Entry& insert(Entry entry);

    const SvgLibrary* library_;
    View view_;
    std::list<Entry> entries_;  // The most recently used first.
    std::map<Key, std::list<Entry>::iterator> by_key_;
    std::size_t bytes_ = 0;
};

}  // namespace thimble::render
