#pragma once

#include "render/raster_cache.h"
#include "stage/hit_test.h"

namespace thimble::render {

// Draws the stage into the pictures of one view, and tells the hit test what is painted there.
class Renderer final : public stage::Ink {
public:
    Renderer(const SvgLibrary& library, const View& view) : view_(view), cache_(library, view) {}

    [[nodiscard]] const View& view() const { return view_; }

    void prepare(const stage::DrawList& list) { cache_.prepare(list); }
    // Blends the list over `picture`, which has the view's size, within `area`.
    void draw(const stage::DrawList& list, platform::Picture& picture, Rect area);
    // The pixels that a mark may touch.
    Rect bounds(const stage::Mark& mark);

    bool covers(const stage::Shape& shape, stage::Point point) override;

private:
    View view_;
    RasterCache cache_;
};

// Draws the stage over `picture` at one pixel to a unit, from the stage's top-left corner.
void photograph(const SvgLibrary& library, const stage::Node& root, platform::Picture& picture);

}  // namespace thimble::render
