#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/asset_library.h"

namespace thimble::desktop {

// Our own ad provider, which never goes online. Its one unit shows a card from the assets. The
// card is a tree of its own beside the stage, so no photo can hold it.
class HouseAds final : public platform::Ads {
public:
    static constexpr std::string_view house_unit = "house";

    explicit HouseAds(platform::AssetLibrary& assets) : card_(assets.instantiate("House_Card")) {
        card_->child("close").on_tap = [this] { close(); };
        close();
    }
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    void initialise(std::string_view /*text*/) override {}
    void show_interstitial(std::string_view unit) override {
        if (unit == house_unit) card_->visible = true;
    }

    [[nodiscard]] const stage::Node& card() const { return *card_; }
    [[nodiscard]] bool showing() const { return card_->visible; }
    void close() { card_->visible = false; }

private:
    std::unique_ptr<stage::Node> card_;
};

}  // namespace thimble::desktop
