#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"

namespace platform {

// An advertisement whose every outcome the test decides. Calls are counted; events fire at once
// when the test raises them.
template <typename Base>
class ScriptedAd : public Base {
public:
    using Base::Base;

    int loadCalls = 0;
    int showCalls = 0;
    bool loaded = false;
    bool showing = false;
    bool destroyed = false;

    void LoadAd(const AdRequest&) override { ++loadCalls; }
    bool IsLoaded() const override { return loaded && !destroyed; }
    // Showing uses the advertisement up; the test then raises opening, reward and close.
    void Show() override {
        ++showCalls;
        if (loaded && !destroyed) {
            loaded = false;
            showing = true;
        }
    }
    void Destroy() override {
        destroyed = true;
        loaded = false;
    }

    void CompleteLoad() {
        loaded = true;
        this->OnAdLoaded.Invoke();
    }
    void FailLoad(const std::string& message) { this->OnAdFailedToLoad.Invoke(message); }
    void Open() { this->OnAdOpening.Invoke(); }
    void FailShow(const std::string& message) {
        showing = false;
        this->OnAdFailedToShow.Invoke(message);
    }
    void Close() {
        showing = false;
        this->OnAdClosed.Invoke();
    }
};

class ScriptedRewardedAd : public ScriptedAd<RewardedAd> {
public:
    using ScriptedAd<RewardedAd>::ScriptedAd;
    void EarnReward() { OnUserEarnedReward.Invoke(); }
};
using ScriptedInterstitialAd = ScriptedAd<InterstitialAd>;

// A service for tests: keeps every advertisement it made, in order, for the test to drive.
class ScriptedAdService : public AdService {
public:
    int initializeCalls = 0;
    std::vector<std::function<void()>> initializeCompletions;
    std::vector<std::shared_ptr<ScriptedInterstitialAd>> interstitials;
    std::vector<std::shared_ptr<ScriptedRewardedAd>> rewardedAds;

    void Initialize(std::function<void()> onComplete) override {
        ++initializeCalls;
        initializeCompletions.push_back(std::move(onComplete));
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
        interstitials.push_back(std::make_shared<ScriptedInterstitialAd>(adUnitId));
        return interstitials.back();
    }
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) override {
        rewardedAds.push_back(std::make_shared<ScriptedRewardedAd>(adUnitId));
        return rewardedAds.back();
    }

    ScriptedInterstitialAd& LastInterstitial() { return *interstitials.back(); }
    ScriptedRewardedAd& LastRewarded() { return *rewardedAds.back(); }
};

}  // namespace platform
