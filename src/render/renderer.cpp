/*
 * Paints marks into a picture and answers hit tests from the same cached sprites, so a shape is
 * hit where its raster has paint. Drawing and bounds are both clipped to the view.
 */
#include "render/renderer.h"

#include "render/compositor.h"

namespace thimble::render {

void Renderer::draw(const stage::DrawList& list, platform::Picture& picture, Rect area) {
    for (const stage::Mark& mark : list) {
        Finish finish{.tint = mark.tint, .pressed = mark.pressed, .mask = {}};
        if (mark.mask) finish.mask = cache_.sprite(*mark.mask);
        blend(picture, area & view_.area(), cache_.sprite(mark.shape), finish);
    }
}

Rect Renderer::bounds(const stage::Mark& mark) {
    const Rect area = cache_.sprite(mark.shape).area & view_.area();
    return mark.mask ? area & cache_.sprite(*mark.mask).area : area;
}

bool Renderer::covers(const stage::Shape& shape, stage::Point point) {
    const auto [x, y] = view_.to_pixels.apply(point);
    // The range is checked before the casts, which round towards zero and would turn -0.5 into
    // pixel 0.
    const bool in_view = x >= 0 && x < view_.width && y >= 0 && y < view_.height;
    return in_view && cache_.sprite(shape).paints(static_cast<int>(x), static_cast<int>(y));
}

void photograph(const SvgLibrary& library, const stage::Node& root, platform::Picture& picture) {
    const View view{picture.width, picture.height, {}};
    const stage::DrawList list = stage::draw_list(root);
    Renderer renderer(library, view);
    // Fills the cache in one go, so that draw() finds its rasters ready instead of making them in
    // turn.
    renderer.prepare(list);
    renderer.draw(list, picture, view.area());
}

}  // namespace thimble::render
