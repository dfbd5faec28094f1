/*
 * Runs the ad manager against a scripted service, which lets a test trigger loading, opening,
 * rewards, closing and failures by hand. A typical test makes a manager, ticks one frame so that
 * it requests its first pair, completes a load, asks for a showing and closes it. Results are read
 * from the service's lists and call counters, from captured log lines and from the values the
 * callback received.
 */
#include "shell/google_ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/scripted_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

using namespace platform;

namespace {

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the fixture goes
        // away.
        Log::SetSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override { Log::SetSink(nullptr); }

    // A manager on its own object, past its first frame.
    GoogleAdManager* Make(const std::string& name = "GoogleAdManager") {
        auto* manager = engine.CreateObject(name)->AddComponent<GoogleAdManager>();
        // Must be set before the tick: Start runs in that frame and would otherwise take the run's
        // own service.
        manager->service = ads;
        engine.Tick(1.0 / 60);
        return manager;
    }
    // The manager's current rewarded advertisement, loaded.
    ScriptedRewardedAd& LoadedRewarded() {
        ScriptedRewardedAd& ad = ads->LastRewarded();
        ad.CompleteLoad();
        return ad;
    }

    Engine engine;
    // Shared with the manager. Its lists still hold advertisements the manager has replaced, so
    // tests can inspect them afterwards.
    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    std::vector<std::string> logs;
    std::vector<bool> results;
    // The usual callback; it collects every answer, so a missing or repeated one shows up in the
    // size of results.
    std::function<void(bool)> record = [this](bool earned) { results.push_back(earned); };
};

TEST_F(AdManagerTest, FirstCopyPersistsAndRequestsOneOfEachAtItsFirstFrame) {
    auto* manager = engine.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>();
    manager->service = ads;
    // Awake has already run inside AddComponent, so the instance is registered before any frame,
    // while the requests wait for Start.
    EXPECT_EQ(GoogleAdManager::Instance.Get(engine), manager);
    EXPECT_TRUE(manager->gameObject()->IsPersistent());
    EXPECT_EQ(ads->initializeCalls, 0) << "nothing before the first frame";

    engine.Tick(1.0 / 60);
    EXPECT_EQ(ads->initializeCalls, 1);
    ASSERT_EQ(ads->rewardedAds.size(), 1u);
    ASSERT_EQ(ads->interstitials.size(), 1u);
    EXPECT_EQ(ads->rewardedAds[0]->AdUnitId(), GoogleAdManager::rewardedAdUnitId);
    EXPECT_EQ(ads->interstitials[0]->AdUnitId(), GoogleAdManager::interstitialAdUnitId);
    EXPECT_EQ(ads->rewardedAds[0]->loadCalls, 1);
    EXPECT_EQ(ads->interstitials[0]->loadCalls, 1);
    EXPECT_FALSE(manager->userEarnedReward1);
}

TEST_F(AdManagerTest, LaterCopyStaysAsideButStillRequestsItsOwnPair) {
    GoogleAdManager* first = Make();
    GoogleAdManager* second = Make("GoogleAdManager2");
    EXPECT_EQ(GoogleAdManager::Instance.Get(engine), first);
    EXPECT_FALSE(second->gameObject()->IsPersistent());
    EXPECT_FALSE(second->gameObject()->IsDestroying());
    // Start does not ask whether its copy is the registered one, so each of the two initialises
    // the service and requests a pair: 1 + 1 = 2 throughout.
    EXPECT_EQ(ads->initializeCalls, 2);
    EXPECT_EQ(ads->rewardedAds.size(), 2u);
    EXPECT_EQ(ads->interstitials.size(), 2u);
}

TEST_F(AdManagerTest, InterstitialAskedForBeforeItLoadedRequestsAnotherAndShowsThatOneLater) {
    GoogleAdManager* manager = Make();
    // The first interstitial has not loaded, so this call requests a second one and shows nothing.
    manager->ShowInterestitialAD();
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_EQ(ads->interstitials[0]->showCalls, 0);
    EXPECT_EQ(ads->interstitials[1]->loadCalls, 1);

    ads->interstitials[1]->CompleteLoad();
    manager->ShowInterestitialAD();
    EXPECT_EQ(ads->interstitials[1]->showCalls, 1);
    // Still two: showing a loaded interstitial makes no request; the next comes only at its close.
    EXPECT_EQ(ads->interstitials.size(), 2u);
}

TEST_F(AdManagerTest, ClosedInterstitialIsDestroyedAndNeverShownAgain) {
    GoogleAdManager* manager = Make();
    ScriptedInterstitialAd& first = ads->LastInterstitial();
    first.CompleteLoad();
    manager->ShowInterestitialAD();
    first.Close();

    EXPECT_TRUE(first.destroyed);
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_EQ(ads->interstitials[1]->loadCalls, 1) << "the next one is already loading";
    // The replacement has not loaded yet, so this call must not fall back on the closed one, whose
    // count stays at 1.
    manager->ShowInterestitialAD();
    EXPECT_EQ(first.showCalls, 1);
}

TEST_F(AdManagerTest, FailedInterstitialLoadLogsAndWaitsForTheNextRequest) {
    Make();
    ads->LastInterstitial().FailLoad("no fill");
    // The reason given by the service does not appear; the interstitial handler logs a fixed word.
    EXPECT_EQ(logs, std::vector<std::string>{"Failed"});
    EXPECT_EQ(ads->interstitials.size(), 1u) << "failed loads are not retried";
}

struct RewardCase {
    const char* name;
    bool earned;
};

// Combines the manager fixture with a parameter, so both outcomes run through the same steps.
class RewardedShowingTest : public AdManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedShowingTest, ReportsOnceAtTheCloseThenRequestsANewOne) {
    GoogleAdManager* manager = Make();
    ScriptedRewardedAd& ad = LoadedRewarded();
    manager->ShowRewaredAD(manager, record);
    EXPECT_EQ(ad.showCalls, 1);
    ad.Open();
    // Earning only sets the manager's flag; the callback must stay silent until Close, which the
    // next check confirms.
    if (GetParam().earned) ad.EarnReward();
    EXPECT_TRUE(results.empty()) << "nothing before the close";
    ad.Close();

    EXPECT_EQ(results, std::vector<bool>{GetParam().earned});
    // One from the first frame and one requested at the close.
    ASSERT_EQ(ads->rewardedAds.size(), 2u);
    EXPECT_EQ(ads->rewardedAds[1]->loadCalls, 1);
}

// The last argument names each run after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedShowingTest,
                         ::testing::Values(RewardCase{"WatchedToTheReward", true}, RewardCase{"ClosedEarly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What asks for a reward may be gone (its scene left) when the advertisement closes.
TEST_F(AdManagerTest, RewardClosingAfterItsOwnerWentIsNotHeard) {
    struct Asker : Component {};
    GoogleAdManager* manager = Make();
    ScriptedRewardedAd& ad = LoadedRewarded();
    SceneObject* asker = engine.CreateObject("asker");
    manager->ShowRewaredAD(asker->AddComponent<Asker>(), record);
    // The reward is earned before the owner goes, so silence at the close can only come from the
    // lost owner.
    ad.EarnReward();
    // Destroyed at once, so the owner's token has expired before Close without a frame in between.
    engine.DestroyImmediate(asker);
    ad.Close();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(ads->rewardedAds.size(), 2u) << "the next one is still requested";
}

TEST_F(AdManagerTest, RewardDoesNotCarryOverToTheNextShowing) {
    GoogleAdManager* manager = Make();
    ScriptedRewardedAd& first = LoadedRewarded();
    manager->ShowRewaredAD(manager, record);
    first.EarnReward();
    first.Close();

    // The manager requested this one when the first closed.
    ScriptedRewardedAd& second = LoadedRewarded();
    manager->ShowRewaredAD(manager, record);
    second.Close();
    // The second showing earns nothing, so a flag left over from the first would make this {true,
    // true}.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(AdManagerTest, OnlyTheLatestCallbackHearsTheClose) {
    GoogleAdManager* manager = Make();
    std::vector<bool> first;
    manager->ShowRewaredAD(manager, [&](bool earned) { first.push_back(earned); });
    ASSERT_EQ(ads->rewardedAds.size(), 2u) << "nothing was loaded, so a new one is requested";
    EXPECT_EQ(ads->rewardedAds[0]->showCalls, 0);

    // Picks the newest advertisement, the one requested by the call above, since the first never
    // loaded.
    ScriptedRewardedAd& loaded = LoadedRewarded();
    manager->ShowRewaredAD(manager, record);
    loaded.Close();
    // The second request overwrote the stored callback, so the first caller hears nothing, not
    // even false.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdManagerTest, RewardedEventsWriteTheirLogLines) {
    GoogleAdManager* manager = Make();
    ScriptedRewardedAd& failed = ads->LastRewarded();
    failed.FailLoad("No fill");
    manager->ShowRewaredAD(manager, record);  // nothing loaded: requests a new one
    ScriptedRewardedAd& ad = LoadedRewarded();
    manager->ShowRewaredAD(manager, record);
    ad.Open();
    ad.Close();

    // Requests write no line of their own, and the advertisement requested at the close has not
    // loaded, so exactly four lines remain.
    EXPECT_EQ(logs, (std::vector<std::string>{
                        "HandleRewardedAdFailedToLoad event received with message: No fill",
                        "HandleRewardedAdLoaded event received",
                        "HandleRewardedAdOpening event received",
                        "HandleRewardedAdClosed event received",
                    }));
}

TEST_F(AdManagerTest, FailedShowLogsWithoutAnsweringOrRequesting) {
    GoogleAdManager* manager = Make();
    ScriptedRewardedAd& ad = LoadedRewarded();
    manager->ShowRewaredAD(manager, record);
    // Drops the line written by the load, leaving only what the failed show writes.
    logs.clear();
    ad.FailShow("busy");

    EXPECT_EQ(logs, std::vector<std::string>{"HandleRewardedAdFailedToShow event received with message: busy"});
    EXPECT_TRUE(results.empty());
    // A failed show is not a close: the callback is not called and no replacement is requested.
    EXPECT_EQ(ads->rewardedAds.size(), 1u);
}

TEST_F(AdManagerTest, CallbackMayAskForTheNextAdvertisement) {
    GoogleAdManager* manager = Make();
    ScriptedRewardedAd& ad = LoadedRewarded();
    int calls = 0;
    // The inner call assigns a new callback while this one runs; the manager calls a copy, so the
    // running function is not destroyed under itself.
    manager->ShowRewaredAD(manager, [&](bool) {
        ++calls;
        manager->ShowRewaredAD(manager, record);  // replaces the callback that is running
    });
    ad.Close();
    EXPECT_EQ(calls, 1);
    // The callback stored by the inner call waits for a later close and must not hear this one.
    EXPECT_TRUE(results.empty());
}

TEST_F(AdManagerTest, EventsAfterTheManagerIsGoneReachNothing) {
    GoogleAdManager* manager = Make();
    engine.Destroy(manager->gameObject());
    // Lets the frame finish the destruction, so the manager is gone before the events below are
    // fired.
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(GoogleAdManager::Instance.Get(engine));

    ads->rewardedAds[0]->CompleteLoad();
    ads->rewardedAds[0]->Close();
    ads->interstitials[0]->FailLoad("late");
    ads->interstitials[0]->Close();
    EXPECT_TRUE(logs.empty());
    // A close normally requests a replacement; the count staying at 1 shows that the handler no
    // longer ran.
    EXPECT_EQ(ads->rewardedAds.size(), 1u);
}

}  // namespace
