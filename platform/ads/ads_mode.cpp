#include "platform/ads/ads_mode.h"

#include "platform/ads/house_ad_service.h"

namespace platform {

namespace {
AdsMode mode = AdsMode::House;
std::shared_ptr<AdService> service;
}  // namespace

void SetAdsMode(AdsMode newMode) {
    mode = newMode;
    service = nullptr;
}

AdsMode GetAdsMode() { return mode; }

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "house") return AdsMode::House;
    if (text == "none") return AdsMode::None;
    if (text == "fail-load") return AdsMode::FailLoad;
    return std::nullopt;
}

std::shared_ptr<AdService> CurrentAdService() {
    if (!service && mode != AdsMode::None) {
        HouseAdService::Options options;
        options.failLoads = mode == AdsMode::FailLoad;
        service = std::make_shared<HouseAdService>(options);
    }
    return service;
}

void SetAdService(std::shared_ptr<AdService> newService) { service = std::move(newService); }

}  // namespace platform
