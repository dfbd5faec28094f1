#include "shell/google_ad_manager.h"

#include "platform/ads/ads_mode.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"

#ifndef PASTIME_INTERSTITIAL_AD_UNIT
#define PASTIME_INTERSTITIAL_AD_UNIT "test-interstitial"
#endif
#ifndef PASTIME_REWARDED_AD_UNIT
#define PASTIME_REWARDED_AD_UNIT "test-rewarded"
#endif

using namespace platform;

const std::string GoogleAdManager::interstitialAdUnitId = PASTIME_INTERSTITIAL_AD_UNIT;
const std::string GoogleAdManager::rewardedAdUnitId = PASTIME_REWARDED_AD_UNIT;

template <typename... Args>
std::function<void(Args...)> GoogleAdManager::Bound(void (GoogleAdManager::*handler)(Args...)) {
    Handle<GoogleAdManager> self(this);
    return [self, handler](Args... args) {
        if (GoogleAdManager* manager = self.Get()) (manager->*handler)(args...);
    };
}

void GoogleAdManager::Awake() {
    // The first copy is kept for the process; a later one neither replaces it nor removes itself.
    if (Instance.RegisterIfNoneLive(this)) DontDestroyOnLoad(gameObject());
}

void GoogleAdManager::Start() {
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
    interstitial->OnAdClosed.AddListener(Bound(&GoogleAdManager::HandleOnAdClosedInterstitial));
    interstitial->OnAdFailedToLoad.AddListener([self = Handle<GoogleAdManager>(this)](std::string) {
        if (GoogleAdManager* manager = self.Get()) manager->OnLoadAdFailed();
    });
}

void GoogleAdManager::CreateAndLoadRewardedAd1() {
    if (!service) return;
    rewardedAd1 = service->CreateRewarded(rewardedAdUnitId);
    rewardedAd1->LoadAd(service->BuildRequest());
    rewardedAd1->OnAdLoaded.AddListener(Bound(&GoogleAdManager::HandleRewardedAd1Loaded));
    rewardedAd1->OnAdFailedToLoad.AddListener([self = Handle<GoogleAdManager>(this)](std::string message) {
        if (GoogleAdManager* manager = self.Get()) manager->HandleRewardedAd1FailedToLoad(message);
    });
    rewardedAd1->OnAdOpening.AddListener(Bound(&GoogleAdManager::HandleRewardedAd1Opening));
    rewardedAd1->OnAdFailedToShow.AddListener([self = Handle<GoogleAdManager>(this)](std::string message) {
        if (GoogleAdManager* manager = self.Get()) manager->HandleRewardedAd1FailedToShow(message);
    });
    rewardedAd1->OnUserEarnedReward.AddListener(Bound(&GoogleAdManager::HandleUserEarnedReward1));
    rewardedAd1->OnAdClosed.AddListener(Bound(&GoogleAdManager::HandleRewardedAd1Closed));
}

void GoogleAdManager::ShowInterestitialAD() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else CreateAndLoadInterstitial();
}

void GoogleAdManager::ShowRewaredAD(std::function<void(bool)> callback) {
    adViewCallBack = std::move(callback);
    if (rewardedAd1 && rewardedAd1->IsLoaded()) {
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
    if (auto callback = adViewCallBack) callback(userEarnedReward1);
    CreateAndLoadRewardedAd1();
}
