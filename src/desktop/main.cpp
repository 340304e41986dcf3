#include <cstdlib>

#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/report.h"

int main() try {
    thimble::desktop::Host(thimble::desktop::assets_folder(), THIMBLE_AD_UNIT).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    thimble::desktop::report(error.what());
    return EXIT_FAILURE;
}
