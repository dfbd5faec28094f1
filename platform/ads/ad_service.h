#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/event.h"

namespace platform {

// An advertisement request. The app only ever sends the default one.
struct AdRequest {};

// One advertisement of the service. Every call returns at once; the outcome comes later as an event,
// on the main thread, inside the frame loop.
class Ad {
public:
    explicit Ad(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    const std::string& AdUnitId() const { return adUnitId; }

    virtual void LoadAd(const AdRequest& request) = 0;
    // True only when Show would succeed.
    virtual bool IsLoaded() const = 0;
    // The advertisement covers the app until the player closes it.
    virtual void Show() = 0;
    // Releases it: no more events, never shown again.
    virtual void Destroy() = 0;

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<std::string> OnAdFailedToShow;
    Event<> OnAdClosed;

private:
    std::string adUnitId;
};

class InterstitialAd : public Ad {
public:
    using Ad::Ad;
};

// For one showing, OnUserEarnedReward comes before OnAdClosed.
class RewardedAd : public Ad {
public:
    using Ad::Ad;
    Event<> OnUserEarnedReward;
};

// An advertising service with interstitial and rewarded advertisements.
class AdService {
public:
    virtual ~AdService() = default;

    // Returns at once; onComplete runs later, in the frame loop.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // New, unloaded advertisements for an ad-unit identifier.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) = 0;
    // A request with no options.
    virtual AdRequest BuildRequest() const { return {}; }
};

}  // namespace platform
