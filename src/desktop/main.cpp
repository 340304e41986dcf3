/*
 * Loads the game on a second thread while the main thread opens the window, then joins the two and
 * runs the loop until the player quits.
 */
#include <cstdlib>
#include <future>

#include "desktop/files.h"
#include "desktop/heap.h"
#include "desktop/host.h"
#include "desktop/report.h"
#include "render/rasteriser.h"

int main() try {
    using namespace thimble::desktop;
    // Must precede the loading thread, whose allocations it is meant to speed up.
    tune_heap_for_launch();

    // Opening a window is mostly waiting, so the game loads meanwhile.
    auto loading = std::async(std::launch::async, [assets = assets_folder()] {
        return std::make_unique<Host>(assets, THIMBLE_AD_UNIT);
    });
    thimble::render::warm_up_rasteriser();
    Window window;
    // `get` rethrows whatever stopped the loading, for the handler below. Declared after the
    // window, the host is destroyed before it.
    const std::unique_ptr<Host> host = loading.get();
    host->open(window);

    tune_heap_for_play();
    host->run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    thimble::desktop::report(error.what());
    return EXIT_FAILURE;
}
