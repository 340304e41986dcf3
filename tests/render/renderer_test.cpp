/*
 * Checks rendering from single pixels up to whole frames. blend() is compared with exact
 * arithmetic, a tiny SVG with known edges tests drawing and hit testing, and the player's own
 * screens test repainting and the cache. A Canvas keeps its picture between calls to update(),
 * which is why a repainted one is compared with one painted from nothing.
 */
#include "render/compositor.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace thimble::render {
namespace {

using platform::Picture;

TEST(Compositor, TintsEveryShadeExactlyAndLeavesNoFringe) {
    // Across, every grey that a premultiplied pixel can have; down, every alpha.
    Picture shades(256, 256);
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        for (unsigned grey = 0; grey <= alpha; ++grey) {
            // In a premultiplied pixel no channel exceeds alpha, hence the bound on grey; the
            // multiplication copies grey into the three colour channels.
            shades.at(grey, alpha) = alpha << 24 | grey * 0x010101;
        }
    }
    const Rect all{0, 0, 256, 256};
    Picture out(256, 256);
    blend(out, all, {std::make_shared<Raster>(shades), all}, {{240, 127, 0}, false, {}});

    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        for (unsigned grey = 0; grey <= alpha; ++grey) {
            const auto plus = [&](unsigned n) {
                // The tint is scaled by alpha, rounded to the nearest value and capped at alpha,
                // which keeps the pixel a valid premultiplied one. With alpha 128, grey 20 and n =
                // 240 it adds 120, and the sum of 140 is cut to 128.
                return std::min(alpha, grey + (n * alpha + 127) / 255);
            };
            ASSERT_EQ(out.at(grey, alpha), alpha << 24 | plus(240) << 16 | plus(127) << 8 | grey);
        }
    }
}

TEST(Renderer, DrawsSharpAtAnyScaleAndHitsOnlyPaintInsideTheMask) {
    test::ScratchFolder folder;
    // The stroke of width 2 runs along a square from 2 to 8, so it covers 1 to 9 and leaves a hole
    // from 3 to 7. The clip path cuts off what lies below 6.
    SvgLibrary library(folder.write("main.svg", R"svg(<svg><style>.ink{stroke:#102030}</style>
        <defs><path id="frame" d="M2 2H8V8H2Z"/><clipPath id="top"><path d="M0 0H9V6H0Z"/></clipPath></defs>
        <g data-class="Main" fill="none" clip-path="url(#top)" data-tint="1 2 3">
          <use class="ink" href="#frame" stroke-width="2"/>
        </g></svg>)svg"));
    const auto clip = library.instantiate("Main");
    const stage::DrawList list = stage::draw_list(*clip);
    Canvas canvas(library, {100, 100, {.scale = 10}});
    canvas.update(list);

    // At ten pixels to the unit the stroke starts exactly at pixel 10, so pixel 9 must still be
    // pure white. The stroke #102030 plus the tint 1 2 3 gives #112233.
    EXPECT_EQ(canvas.picture().at(9, 40), platform::opaque_white);
    EXPECT_EQ(canvas.picture().at(10, 40), 0xff112233);
    // This is on the left stroke, but at height 7, below the clip path.
    EXPECT_EQ(canvas.picture().at(20, 70), platform::opaque_white);
    EXPECT_EQ(hit_test(list, {2, 4}, canvas.renderer()), clip.get());
    EXPECT_EQ(hit_test(list, {5, 5}, canvas.renderer()), nullptr) << "the hole";
    EXPECT_EQ(hit_test(list, {2, 7}, canvas.renderer()), nullptr) << "outside the mask";
    // Far too large for an integer pixel coordinate, yet it must simply hit nothing.
    EXPECT_EQ(hit_test(list, {1e300, 4}, canvas.renderer()), nullptr);
}

using CanvasTest = test::PlayerTest;

TEST_F(CanvasTest, RepaintingWhatChangedGivesTheSameFrameAsPaintingAfresh) {
    for (const char* path : {"start", "Border/hair_1_color_7", "Main_buttons/shuffle",
                             "Main_buttons/backs", "Border/but_backs_2", "Main_buttons/plus",
                             "Main_buttons/ok", "music_on", "Main_buttons/for_back", "picker_5"}) {
        // Brings the lasting canvas up to date before the tap, so that the next frame() has only
        // the change to repaint.
        frame();
        tap(path);
        Canvas fresh(library(), View::window());
        fresh.update(stage::draw_list(root()));
        EXPECT_TRUE(frame() == fresh.picture()) << path;
        // An unchanged list leaves nothing to repaint.
        EXPECT_TRUE(fresh.update(stage::draw_list(root())).empty());
    }
}

TEST_F(CanvasTest, TheCacheStaysWithinItsBudget) {
    RasterCache cache(library(), View::window());
    stage::Shape background = stage::draw_list(root()).front().shape;
    std::size_t made = 0;
    // Each new scale needs a raster of its own, so making three times the budget forces the cache
    // to drop older ones.
    while (made < 3 * cache.budget()) {
        background.transform.scale += 0.01;
        made += cache.sprite(background).raster->bytes();
        ASSERT_LE(cache.bytes(), cache.budget());
    }
}

}  // namespace
}  // namespace thimble::render
