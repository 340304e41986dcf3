#pragma once

#include <optional>

#include "render/renderer.h"

namespace thimble::scripted {

// The stage point deepest inside the area where a tap reaches `node`, if there is such an area.
std::optional<stage::Point> aim(const stage::DrawList& list, const stage::Node& node,
                                render::Renderer& renderer);

}  // namespace thimble::scripted
