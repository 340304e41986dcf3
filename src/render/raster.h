#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/picture.h"
#include "render/rect.h"

namespace thimble::render {

// A drawing in pixels, untinted. Each row also lists its painted stretches, so that the compositor
// skips what is clear and copies what is opaque.
class Raster {
public:
    struct Span {
        int left;
        int right;
        bool opaque;
    };

    explicit Raster(platform::Picture picture);

    [[nodiscard]] const platform::Picture& picture() const { return picture_; }
    [[nodiscard]] std::span<const Span> spans(int row) const {
        return {spans_.begin() + row_starts_[row], spans_.begin() + row_starts_[row + 1]};
    }
    [[nodiscard]] std::size_t bytes() const;

private:
    platform::Picture picture_;
    std::vector<Span> spans_;
    std::vector<int> row_starts_;
};

// A raster at its place in a view.
struct Sprite {
    std::shared_ptr<const Raster> raster;
    Rect area;

    // The pixel at that place of the view, which must lie in `area`.
    [[nodiscard]] const platform::Picture::Pixel& at(int x, int y) const {
        return raster->picture().at(x - area.left, y - area.top);
    }
    [[nodiscard]] bool paints(int x, int y) const { return area.contains(x, y) && at(x, y) != 0; }
};

}  // namespace thimble::render
