#pragma once

#include <string_view>

namespace thimble::platform {

class Ads {
public:
    virtual ~Ads() = default;

    virtual void initialise(std::string_view text) = 0;
    // Loads an interstitial for the unit and shows it as soon as it has loaded.
    virtual void show_interstitial(std::string_view unit) = 0;
};

}  // namespace thimble::platform
