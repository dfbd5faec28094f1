#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/ads/ad_service.h"

namespace platform {

class Engine;

// How advertisements are served in this run: the house service, none at all (no advertising manager
// exists), or the house service with every load failing.
enum class AdsMode { House, None, FailLoad };

// "house", "none", "fail-load"; anything else is none.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

// The advertising of one engine's run: GetEngine().Extension<Advertising>().
class Advertising {
public:
    explicit Advertising(Engine& engine) : engine(engine) {}

    void SetMode(AdsMode newMode);
    AdsMode GetMode() const { return mode; }
    // The service of this run, made for the mode on first use; null in the None mode.
    std::shared_ptr<AdService> Service();
    // Puts a service in place of the mode's own (tests use a scripted one); null goes back to the mode's.
    void SetService(std::shared_ptr<AdService> newService) { service = std::move(newService); }

private:
    Engine& engine;
    AdsMode mode = AdsMode::House;
    std::shared_ptr<AdService> service;
};

}  // namespace platform
