/*
 * Turns a drawing from a sheet into a picture cut to its painted area. The drawing's markup is
 * wrapped in an SVG of the view's size, librsvg paints that onto a Cairo recording surface, and
 * the ink extents of the recording, clipped to the view, give the size of the picture into which
 * the recording is then replayed. A librsvg failure leaves as an AssetError that names the sheet.
 */
#include "render/rasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

#include "platform/c_handle.h"

namespace thimble::render {
namespace {

using platform::CHandle;
using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using Context = CHandle<cairo_t, cairo_destroy>;

// The translation stands before the scale, so a point is scaled first and then moved: with scale 2
// and x 100, a point at 10 lands on pixel 120.
std::string document(const SvgLibrary::Drawing& drawing, const stage::Transform& to_pixels,
                     int width, int height) {
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
        << " width='" << width << "' height='" << height << "'><g transform='translate("
        << to_pixels.x << ' ' << to_pixels.y << ") scale(" << to_pixels.scale << ")'>"
        << drawing.sheet->markup(drawing.run) << "</g></svg>";
    return std::move(svg).str();
}

// Returns null on failure, with the reason in `error` unless the caller passed null.
CHandle<RsvgHandle, g_object_unref> parse(std::string_view svg, GError** error) {
    return CHandle<RsvgHandle, g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), error));
}

// Cairo's record of the strokes: it tells how large a picture they need before one is made.
Surface record(const Sheet& sheet, const std::string& svg, double width, double height) {
    const cairo_rectangle_t extents{0, 0, width, height};
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    const Context context(cairo_create(recording.get()));

    GError* error = nullptr;
    const auto handle = parse(svg, &error);
    const RsvgRectangle viewport{0, 0, width, height};
    // A failed parse skips the rendering, because GLib wants `error` to be still null when a call
    // receives it. Either failure is then reported by the one check below.
    if (handle) rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    if (const CHandle<GError, g_error_free> failure{error}) {
        sheet.fail(std::string("a drawing cannot be painted: ") + g_strchomp(failure->message));
    }
    return recording;
}

// Rounds outward, so that pixels covered in part are kept: ink from 2.3 to 5.1 gives left 2 and
// right 6.
Rect ink_extents(const Surface& recording) {
    cairo_rectangle_t ink{};
    cairo_recording_surface_ink_extents(recording.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    return {static_cast<int>(std::floor(ink.x)), static_cast<int>(std::floor(ink.y)),
            static_cast<int>(std::ceil(ink.x + ink.width)),
            static_cast<int>(std::ceil(ink.y + ink.height))};
}

platform::Picture replay(const Surface& recording, Rect area) {
    platform::Picture picture(area.width(), area.height());
    // Cairo paints into the picture's own pixels here, so the stride must be exactly one row of
    // them.
    const Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
        picture.height, picture.width * static_cast<int>(sizeof(platform::Picture::Pixel))));
    const Context context(cairo_create(surface.get()));
    // Moves the corner of `area` to pixel (0, 0): with left 30, what was recorded at x 30 lands in
    // column 0.
    cairo_set_source_surface(context.get(), recording.get(), -area.left, -area.top);
    // SOURCE lets Cairo replay straight into the picture, with no copy in between.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    // Finishes any pending drawing before the pixels are read without Cairo.
    cairo_surface_flush(surface.get());
    return picture;
}

}  // namespace

Sprite rasterise(const SvgLibrary::Drawing& drawing, const stage::Transform& to_pixels, int width,
                 int height) {
    const Surface recording =
        record(*drawing.sheet, document(drawing, to_pixels, width, height), width, height);
    const Rect area = ink_extents(recording) & Rect{0, 0, width, height};
    // With no ink inside the view the overlap can even have a negative width, so this must return
    // before a picture is sized from it.
    if (area.empty()) return {std::make_shared<Raster>(platform::Picture()), {}};
    return {std::make_shared<Raster>(replay(recording, area)), area};
}

void warm_up_rasteriser() {
    parse(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", nullptr);
}

}  // namespace thimble::render
