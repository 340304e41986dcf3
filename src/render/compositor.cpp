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

// Neighbouring pixels of one row on their way into the picture.
struct Stretch {
    Pixel* to;
    const Pixel* from;
    const Pixel* mask;  // Null where nothing is masked off.
    int count;
    bool opaque;
};

void blend_stretch(const Stretch& stretch, const Finish& finish) {
    const auto [to, from, mask, count, opaque] = stretch;
    const Pixel offsets = finish.tint.red << 16 | finish.tint.green << 8 | finish.tint.blue;
    // Nearly every pixel takes one of the first two roads.
    const bool plain = opaque && !finish.pressed && mask == nullptr;
    if (plain && offsets == 0) {
        std::copy_n(from, count, to);
    } else if (plain) {
        for (int i = 0; i < count; ++i) to[i] = saturating_sum(from[i], offsets);
    } else {
        for (int i = 0; i < count; ++i) {
            Pixel pixel = tinted(from[i], offsets);
            if (finish.pressed) pixel = dimmed(pixel);
            if (mask != nullptr) pixel = scaled(pixel, mask[i] >> 24);
            to[i] = over(pixel, to[i]);
        }
    }
}

// Calls `visit(left, right, opaque)` for what the sprite paints of row `y` between two columns.
void for_each_span(const Sprite& sprite, int y, int left, int right, const auto& visit) {
    for (const Raster::Span& span : sprite.raster->spans(y - sprite.area.top)) {
        const int from = std::max(span.left + sprite.area.left, left);
        const int to = std::min(span.right + sprite.area.left, right);
        if (from < to) visit(from, to, span.opaque);
    }
}

}  // namespace

void blend(platform::Picture& picture, Rect area, const Sprite& sprite, const Finish& finish) {
    area = area & sprite.area;
    if (finish.mask) area = area & finish.mask->area;
    if (area.empty()) return;

    for (int y = area.top; y < area.bottom; ++y) {
        const auto blend_between = [&](int from, int to, bool unmasked) {
            for_each_span(sprite, y, from, to, [&](int left, int right, bool opaque) {
                const Pixel* mask = unmasked ? nullptr : &finish.mask->at(left, y);
                blend_stretch(
                    {&picture.at(left, y), &sprite.at(left, y), mask, right - left, opaque},
                    finish);
            });
        };
        if (finish.mask) {
            for_each_span(*finish.mask, y, area.left, area.right, blend_between);
        } else {
            blend_between(area.left, area.right, true);
        }
    }
}

}  // namespace thimble::render
