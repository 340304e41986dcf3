#include "render/compositor.h"

#include <algorithm>

namespace thimble::render {
namespace {

using Pixel = platform::Picture::Pixel;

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

constexpr Pixel dimmed(Pixel pixel) {
    constexpr Pixel alpha_bits = 0xff000000;
    constexpr unsigned brightness = 216;
    return (pixel & alpha_bits) | (scaled(pixel, brightness) & ~alpha_bits);
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    return saturating_sum(top, scaled(bottom, 255 - (top >> 24)));
}

// Blends `count` pixels of one span; (x, y) is where `to` lies in the picture.
void blend_span(Pixel* to, const Pixel* from, int count, bool opaque, const Finish& finish, int x,
                int y) {
    const Pixel offsets = finish.tint.red << 16 | finish.tint.green << 8 | finish.tint.blue;
    // Nearly every pixel takes this road, which the compiler turns into vector code.
    if (opaque && !finish.pressed && !finish.mask) {
        for (int i = 0; i < count; ++i) to[i] = saturating_sum(from[i], offsets);
        return;
    }
    for (int i = 0; i < count; ++i) {
        Pixel pixel = tinted(from[i], offsets);
        if (finish.pressed) pixel = dimmed(pixel);
        if (finish.mask) pixel = scaled(pixel, finish.mask->alpha_at(x + i, y));
        to[i] = over(pixel, to[i]);
    }
}

}  // namespace

void blend(platform::Picture& picture, Rect area, const Sprite& sprite, const Finish& finish) {
    area = area & sprite.area;
    if (finish.mask) area = area & finish.mask->area;
    if (area.empty()) return;

    for (int y = area.top; y < area.bottom; ++y) {
        const int row = y - sprite.area.top;
        for (const Raster::Span& span : sprite.raster->spans(row)) {
            const int left = std::max(span.left + sprite.area.left, area.left);
            const int right = std::min(span.right + sprite.area.left, area.right);
            if (left >= right) continue;
            const Pixel& from = sprite.raster->picture().at(left - sprite.area.left, row);
            blend_span(&picture.at(left, y), &from, right - left, span.opaque, finish, left, y);
        }
    }
}

}  // namespace thimble::render
