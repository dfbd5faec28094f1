/*
 * Keeps advertisements ready by requesting a new one whenever the last has closed. Start obtains
 * the service and requests the first pair; the show methods then either show what has loaded or
 * request a replacement. For a rewarded advertisement the answer travels in steps: ShowRewaredAD
 * stores the callback, the reward event sets a flag, and the close event passes that flag on.
 */
#include "shell/google_ad_manager.h"

#include "platform/ads/ads_mode.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"

#ifndef PASTIME_INTERSTITIAL_AD_UNIT
// A build can define its own identifier; this value applies only when it has not.
#define PASTIME_INTERSTITIAL_AD_UNIT "test-interstitial"
#endif
#ifndef PASTIME_REWARDED_AD_UNIT
#define PASTIME_REWARDED_AD_UNIT "test-rewarded"
#endif

using namespace platform;

const std::string GoogleAdManager::interstitialAdUnitId = PASTIME_INTERSTITIAL_AD_UNIT;
const std::string GoogleAdManager::rewardedAdUnitId = PASTIME_REWARDED_AD_UNIT;

void GoogleAdManager::Awake() {
    // The first copy is kept for the process; a later one neither replaces it nor removes itself.
    if (Instance.RegisterIfNoneLive(this)) DontDestroyOnLoad(gameObject());
}

void GoogleAdManager::Start() {
    // A service assigned before the first frame wins over the run's own. With neither, nothing is
    // requested and later load calls return at once.
    if (!service) service = GetEngine().Extension<Advertising>().Service();
    if (!service) return;
    service->Initialize([] {});
    CreateAndLoadRewardedAd1();
    CreateAndLoadInterstitial();
}

void GoogleAdManager::CreateAndLoadInterstitial() {
    if (!service) return;
    interstitial = service->CreateInterstitial(interstitialAdUnitId);
    interstitial->LoadAd(service->BuildRequest());
    // Listeners are registered with this as their owner, so events that arrive after the manager
    // is gone do not reach it.
    interstitial->OnAdClosed.AddListener(this, [this] { HandleOnAdClosedInterstitial(); });
    interstitial->OnAdFailedToLoad.AddListener(this, [this](std::string) { OnLoadAdFailed(); });
}

void GoogleAdManager::CreateAndLoadRewardedAd1() {
    if (!service) return;
    rewardedAd1 = service->CreateRewarded(rewardedAdUnitId);
    rewardedAd1->LoadAd(service->BuildRequest());
    rewardedAd1->OnAdLoaded.AddListener(this, [this] { HandleRewardedAd1Loaded(); });
    rewardedAd1->OnAdFailedToLoad.AddListener(this, [this](std::string message) { HandleRewardedAd1FailedToLoad(message); });
    rewardedAd1->OnAdOpening.AddListener(this, [this] { HandleRewardedAd1Opening(); });
    rewardedAd1->OnAdFailedToShow.AddListener(this, [this](std::string message) { HandleRewardedAd1FailedToShow(message); });
    rewardedAd1->OnUserEarnedReward.AddListener(this, [this] { HandleUserEarnedReward1(); });
    rewardedAd1->OnAdClosed.AddListener(this, [this] { HandleRewardedAd1Closed(); });
}

void GoogleAdManager::ShowInterestitialAD() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else CreateAndLoadInterstitial();
}

// The owner is dereferenced at once and must not be null. The callback is stored even when nothing
// has loaded; the new advertisement is not shown by itself when it arrives, so the caller has to
// ask again.
void GoogleAdManager::ShowRewaredAD(const Component* owner, std::function<void(bool)> callback) {
    adViewCallBack = std::move(callback);
    adViewOwner = owner->Token();
    if (rewardedAd1 && rewardedAd1->IsLoaded()) {
        // Cleared for each showing, or a reward earned earlier would be reported for an
        // advertisement closed early.
        userEarnedReward1 = false;
        rewardedAd1->Show();
    } else {
        CreateAndLoadRewardedAd1();
    }
}

void GoogleAdManager::HandleOnAdClosedInterstitial() {
    if (interstitial) interstitial->Destroy();
    CreateAndLoadInterstitial();
}

// Does not retry; the next ShowInterestitialAD finds nothing loaded and makes the new request.
void GoogleAdManager::OnLoadAdFailed() { Log::Write("Failed"); }

void GoogleAdManager::HandleRewardedAd1Loaded() { Log::Write("HandleRewardedAdLoaded event received"); }

void GoogleAdManager::HandleRewardedAd1FailedToLoad(const std::string& message) {
    Log::Write("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void GoogleAdManager::HandleRewardedAd1Opening() { Log::Write("HandleRewardedAdOpening event received"); }

void GoogleAdManager::HandleRewardedAd1FailedToShow(const std::string& message) {
    Log::Write("HandleRewardedAdFailedToShow event received with message: " + message);
}

void GoogleAdManager::HandleUserEarnedReward1() { userEarnedReward1 = true; }

void GoogleAdManager::HandleRewardedAd1Closed() {
    Log::Write("HandleRewardedAdClosed event received");
    // A copy: the callback may ask for the next advertisement and so replace the stored one.
    if (auto callback = adViewCallBack; callback && !adViewOwner.expired()) callback(userEarnedReward1);
    // Runs whether or not the callback was heard, so a gone owner does not stop the next request.
    CreateAndLoadRewardedAd1();
}
