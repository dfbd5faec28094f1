/*
 * Reads the mode's name from text and makes the run's advertising service lazily, at the first
 * request that finds none.
 */
#include "platform/ads/ads_mode.h"

#include "platform/ads/house_ad_service.h"

namespace platform {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "house") return AdsMode::House;
    if (text == "none") return AdsMode::None;
    if (text == "fail-load") return AdsMode::FailLoad;
    return std::nullopt;
}

void Advertising::SetMode(AdsMode newMode) {
    mode = newMode;
    // Drops a service given through SetService too, so the next Service() call goes by the new
    // mode.
    service = nullptr;
}

std::shared_ptr<AdService> Advertising::Service() {
    if (!service && mode != AdsMode::None) {
        HouseAdService::Options options;
        options.failLoads = mode == AdsMode::FailLoad;
        service = std::make_shared<HouseAdService>(engine, options);
    }
    return service;
}

}  // namespace platform
