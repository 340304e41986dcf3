#include "render/compositor.h"

#include <algorithm>

namespace thimble::render {
namespace {

using Pixel = platform::Picture::Pixel;

constexpr Pixel alpha_bits = 0xff000000;
constexpr unsigned pressed_brightness = 216;  // Out of 255.

// All four channels times `factor` / 255, rounded; two channels to a multiplication.
constexpr Pixel scaled(Pixel pixel, unsigned factor) {
    constexpr Pixel lanes = 0x00ff00ff;
    const auto pair = [factor](Pixel channels) {
        const Pixel product = (channels & lanes) * factor + 0x00800080;
        return ((product + ((product >> 8) & lanes)) >> 8) & lanes;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

// Adds channel by channel, each stopping at 255.
constexpr Pixel saturating_sum(Pixel a, Pixel b) {
    constexpr Pixel high_bits = 0x80808080;
    const Pixel low_sum = (a & ~high_bits) + (b & ~high_bits);
    const Pixel carries = ((a & b) | ((a | b) & low_sum)) & high_bits;
    return (low_sum ^ ((a ^ b) & high_bits)) | carries | (carries - (carries >> 7));
}

// Pixels are premultiplied, so the offsets shrink with alpha and each channel stops at alpha.
// That is what keeps a soft edge free of fringes.
constexpr Pixel tinted(Pixel pixel, Pixel offsets) {
    const unsigned alpha = pixel >> 24;
    const Pixel headroom = (255 - alpha) * 0x00010101;
    return saturating_sum(pixel + headroom, scaled(offsets, alpha)) - headroom;
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    return saturating_sum(top, scaled(bottom, 255 - (top >> 24)));
}

}  // namespace

void blend(platform::Picture& picture, Rect area, const Sprite& sprite, const Finish& finish) {
    area = area & sprite.area;
    if (finish.mask) area = area & finish.mask->area;
    if (area.empty()) return;

    const Pixel offsets = finish.tint.red << 16 | finish.tint.green << 8 | finish.tint.blue;
    const bool plain = !finish.pressed && !finish.mask;
    for (int y = area.top; y < area.bottom; ++y) {
        const int row = y - sprite.area.top;
        for (const Raster::Span& span : sprite.raster->spans(row)) {
            const int left = std::max(span.left + sprite.area.left, area.left);
            const int count = std::min(span.right + sprite.area.left, area.right) - left;
            if (count <= 0) continue;
            const Pixel* from = &sprite.raster->picture().at(left - sprite.area.left, row);
            Pixel* to = &picture.at(left, y);

            if (plain && span.opaque) {
                for (int i = 0; i < count; ++i) to[i] = saturating_sum(from[i], offsets);
                continue;
            }
            for (int i = 0; i < count; ++i) {
                Pixel pixel = tinted(from[i], offsets);
                if (finish.pressed) {
                    pixel = (pixel & alpha_bits) | (scaled(pixel, pressed_brightness) & ~alpha_bits);
                }
                if (finish.mask) pixel = scaled(pixel, finish.mask->alpha_at(left + i, y));
                to[i] = over(pixel, to[i]);
            }
        }
    }
}

}  // namespace thimble::render
