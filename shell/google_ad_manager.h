#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/core/component.h"
#include "platform/core/static_instance.h"

// The app's advertising manager: keeps one interstitial and one rewarded advertisement loaded and
// offers the rest of the app ShowInterestitialAD and ShowRewaredAD. Callers skip it when absent.
class GoogleAdManager : public platform::Component {
public:
    static inline platform::StaticInstance<GoogleAdManager> Instance;

    std::shared_ptr<platform::RewardedAd> rewardedAd1;
    bool userEarnedReward1 = false;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    std::function<void(bool)> adViewCallBack;
    std::weak_ptr<platform::LifeToken> adViewOwner;  // the callback is heard only while it lives

    // The ad-unit identifiers of this build.
    static const std::string interstitialAdUnitId;
    static const std::string rewardedAdUnitId;

    // The service it talks to; when none is given, the run's own (see ads_mode.h) at the first frame.
    std::shared_ptr<platform::AdService> service;

    // Shows the loaded interstitial, or starts loading a new one.
    void ShowInterestitialAD();
    // Keeps callback, owned by owner (what it calls); shows the loaded rewarded advertisement, or
    // starts loading a new one. The callback hears, at the close, whether the reward was earned,
    // unless its owner is gone by then.
    void ShowRewaredAD(const platform::Component* owner, std::function<void(bool)> callback);

    void HandleOnAdClosedInterstitial();
    void HandleRewardedAd1Loaded();
    void HandleRewardedAd1FailedToLoad(const std::string& message);
    void HandleRewardedAd1Opening();
    void HandleRewardedAd1FailedToShow(const std::string& message);
    void HandleUserEarnedReward1();
    void HandleRewardedAd1Closed();

    void CreateAndLoadRewardedAd1();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnLoadAdFailed();
    void CreateAndLoadInterstitial();
};
