#pragma once

#include <list>
#include <map>
#include <optional>
#include <tuple>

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

    // Makes the rasters that the list lacks, side by side: quicker than asking for them in turn.
    void prepare(const stage::DrawList& list);

    // The shape's origin is put on a whole pixel, so that one raster serves wherever it stands.
    Sprite sprite(const stage::Shape& shape);

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] std::size_t budget() const;

private:
    using Origin = std::pair<int, int>;
    // A drawing and its scale; and its origin, if the view's edge cuts the raster off and so makes
    // it good for that place only.
    using Key = std::tuple<stage::DrawingId, double, std::optional<Origin>>;

    // A shape as the view shows it.
    struct Request {
        stage::DrawingId drawing;
        double scale;
        Origin origin;

        [[nodiscard]] Key anywhere() const { return {drawing, scale, std::nullopt}; }
        [[nodiscard]] Key only_here() const { return {drawing, scale, origin}; }
    };

    struct Entry {
        Key key;
        Sprite sprite;  // Placed as if its origin were pixel (0, 0).
    };

    [[nodiscard]] Request request_for(const stage::Shape& shape) const;
    [[nodiscard]] Entry make(const Request& request) const;
    const Entry* find(const Request& request);
    const Entry& insert(Entry entry);

    const SvgLibrary* library_;
    View view_;
    std::list<Entry> entries_;  // The most recently used first.
    std::map<Key, std::list<Entry>::iterator> by_key_;
    std::size_t bytes_ = 0;
};

}  // namespace thimble::render
