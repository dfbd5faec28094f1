#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/ads/ad_service.h"

namespace platform {

// How advertisements are served in this run: the house service, none at all (no advertising manager
// exists), or the house service with every load failing.
enum class AdsMode { House, None, FailLoad };

void SetAdsMode(AdsMode mode);
AdsMode GetAdsMode();
// "house", "none", "fail-load"; anything else is none.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

// The service of this run, made for the mode on first use; null in the None mode.
std::shared_ptr<AdService> CurrentAdService();
// Puts a service in place of the mode's own (tests use a scripted one); null goes back to the mode's.
void SetAdService(std::shared_ptr<AdService> service);

}  // namespace platform
