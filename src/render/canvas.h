#pragma once

#include <vector>

#include "render/renderer.h"

namespace thimble::render {

// A picture that is kept in step with the stage by repainting only what has changed.
class Canvas {
public:
    Canvas(const SvgLibrary& library, const View& view)
        : renderer_(library, view), picture_(view.width, view.height, platform::opaque_white) {}

    // Returns the part that was repainted: empty if the stage looks as it did.
    Rect update(const stage::DrawList& list);

    [[nodiscard]] const platform::Picture& picture() const { return picture_; }
    Renderer& renderer() { return renderer_; }

private:
    struct Painted {
        stage::Mark mark;
        Rect bounds;

        bool operator==(const Painted&) const = default;
    };

    Renderer renderer_;
    platform::Picture picture_;
    std::vector<Painted> painted_;
};

}  // namespace thimble::render
