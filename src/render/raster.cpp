/*
 * Scans a finished picture once and records the painted stretches of its rows, so that later
 * drawing need not test clear pixels.
 */
#include "render/raster.h"

#include <algorithm>

namespace thimble::render {

Raster::Raster(platform::Picture picture) : picture_(std::move(picture)), row_starts_{0} {
    using Pixel = platform::Picture::Pixel;
    constexpr auto painted = [](Pixel pixel) { return pixel != 0; };
    constexpr auto opaque = [](Pixel pixel) { return pixel >= 0xff000000; };
    constexpr auto soft = [](Pixel pixel) { return pixel != 0 && pixel < 0xff000000; };

    // A stretch ends where pixels turn clear or change between soft and opaque: clear, soft,
    // opaque, opaque gives {1, 2, false} and {2, 4, true}.
    for (int y = 0; y < picture_.height; ++y) {
        const Pixel* const row = &picture_.at(0, y);
        const Pixel* const row_end = row + picture_.width;
        for (const Pixel* at = row; (at = std::find_if(at, row_end, painted)) != row_end;) {
            const bool is_opaque = opaque(*at);
            const Pixel* const end = is_opaque ? std::find_if_not(at, row_end, opaque)
                                               : std::find_if_not(at, row_end, soft);
            spans_.push_back({static_cast<int>(at - row), static_cast<int>(end - row), is_opaque});
            at = end;
        }
        // Together with the initial 0 this makes height + 1 entries, so spans(row) can read row +
        // 1 even for the last row. A clear row has two equal entries.
        row_starts_.push_back(static_cast<int>(spans_.size()));
    }
    spans_.shrink_to_fit();
}

std::size_t Raster::bytes() const {
    // Counts elements in use, not spare capacity, which is why the constructor trims spans_.
    return sizeof(Raster) + std::span(picture_.pixels).size_bytes() +
           std::span(spans_).size_bytes() + std::span(row_starts_).size_bytes();
}

}  // namespace thimble::render
