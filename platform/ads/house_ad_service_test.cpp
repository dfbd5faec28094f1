/*
 * Runs the house ad service against a real engine whose frames are ticked by hand, so load times,
 * countdowns and closing are tested without waiting in real time. The fixture owns the engine, the
 * service and one list of event names. Watch fills that list from an advertisement's callbacks,
 * and the tests compare it as a sequence, so a missing, extra or misplaced event fails. A typical
 * test loads an advertisement, shows it, ticks frames, presses the cross and then checks both the
 * events and the objects left in the engine.
 */
#include "platform/ads/house_ad_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/resources/resources.h"

using namespace platform;

namespace {

class HouseAdTest : public ::testing::Test {
protected:
    Lifetime listening;  // owns the test's listeners
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(1.0 / 60);
    }
    // Rounds to the nearest whole frame, so 0.9 s is 54 frames and 1.1 s is 66, whatever the last
    // bits of the product are.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Ticks past the longest load time and hands the same advertisement back, whether the load
    // succeeded or failed. A test that calls Watch after this sees no load event in its list.
    template <typename T>
    std::shared_ptr<T> Loaded(std::shared_ptr<T> ad) {
        ad->LoadAd(service->BuildRequest());
        Seconds(service->GetOptions().maxLoadSeconds + 0.1);
        return ad;
    }
    // Records the events of an advertisement by name, in order.
    void Watch(Ad& ad) {
        ad.OnAdLoaded.AddListener(&listening, [this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.AddListener(&listening, [this](std::string m) { events.push_back("failed to load: " + m); });
        ad.OnAdOpening.AddListener(&listening, [this] { events.push_back("opening"); });
        ad.OnAdFailedToShow.AddListener(&listening, [this](std::string m) { events.push_back("failed to show: " + m); });
        ad.OnAdClosed.AddListener(&listening, [this] { events.push_back("closed"); });
        // The reward event belongs to RewardedAd alone, so an interstitial passes through here
        // without that listener.
        if (auto* rewarded = dynamic_cast<RewardedAd*>(&ad))
            rewarded->OnUserEarnedReward.AddListener(&listening, [this] { events.push_back("reward"); });
    }
    // Invokes the button's click directly, so the pointer and the input state play no part. The
    // assertion leaves just this helper when there is no cross: the calling test is marked failed
    // but carries on.
    void PressCross() {
        SceneObject* cross = engine.Find("btnCloseAd");
        ASSERT_NE(cross, nullptr);
        cross->GetComponent<Button>()->onClick.Invoke();
        Frames(1);
    }

    Engine engine;
    // Built from the engine, so it must stay declared after it; members are also destroyed in
    // reverse order, which releases the service first.
    std::shared_ptr<HouseAdService> service = std::make_shared<HouseAdService>(engine);
    std::vector<std::string> events;
};

TEST_F(HouseAdTest, LoadReportsLaterInsideTheFrameLoop) {
    auto ad = service->CreateInterstitial("unit");
    Watch(*ad);
    ad->LoadAd(service->BuildRequest());
    EXPECT_TRUE(events.empty()) << "never inside the call";
    // Half the shortest load time cannot be enough. The longest time added next takes the total
    // past any permitted load.
    Seconds(service->GetOptions().minLoadSeconds * 0.5);
    EXPECT_FALSE(ad->IsLoaded());
    Seconds(service->GetOptions().maxLoadSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(HouseAdTest, DroppedAdvertisementStillReportsItsLoad) {
    int loaded = 0;
    {
        // The test's one pointer goes at the closing brace, before a frame has run, so the count
        // reaches 1 only if something else keeps the advertisement alive until its load reports.
        auto ad = service->CreateRewarded("unit");
        ad->OnAdLoaded.AddListener(&listening, [&] { ++loaded; });
        ad->LoadAd(service->BuildRequest());
    }
    Seconds(1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(HouseAdTest, FailLoadModeFailsEveryLoad) {
    // Replaces the fixture's service on the same engine; options not named here keep their
    // defaults. The advertisement must be created after this line to come from the failing
    // service.
    service = std::make_shared<HouseAdService>(engine, HouseAdService::Options{.failLoads = true});
    auto ad = service->CreateRewarded("unit");
    Watch(*ad);
    Loaded(ad);
    ASSERT_EQ(events.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the wording of the reason free.
    EXPECT_EQ(events[0].rfind("failed to load: ", 0), 0u);
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(HouseAdTest, InterstitialCoversEverythingAndClosesByItsCrossAfterASecond) {
    auto ad = Loaded(service->CreateInterstitial("unit"));
    Watch(*ad);
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a showing uses it up";
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    SceneObject* panel = engine.Find("adPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Root()->GetComponent<Canvas>()->sortingOrder, service->GetOptions().sortingOrder);
    EXPECT_TRUE(panel->IsPersistent());

    // With the frame above this makes 55 frames, about 0.92 s, so the cross must still be absent.
    // The next 12 make 67, about 1.12 s, just past the second.
    Seconds(0.9);
    EXPECT_EQ(engine.Find("btnCloseAd"), nullptr);
    Seconds(0.2);
    PressCross();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(engine.Find("adPanel"), nullptr);
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(HouseAdTest, RewardedEarnsAtTheEndOfItsCountdown) {
    auto ad = Loaded(service->CreateRewarded("unit"));
    Watch(*ad);
    ad->Show();
    Seconds(service->GetOptions().rewardSeconds - 0.2);
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    // Goes from 0.2 s before the end of the countdown to 0.1 s after it. The reward must come from
    // the countdown itself, ahead of the cross being pressed.
    Seconds(0.3);
    PressCross();
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward", "closed"}));
}

TEST_F(HouseAdTest, RewardedClosedEarlyEarnsNothing) {
    auto ad = Loaded(service->CreateRewarded("unit"));
    Watch(*ad);
    ad->Show();
    Seconds(1);
    PressCross();
    // Waits out a whole countdown after the close, so a timer left running would show up as a late
    // reward.
    Seconds(service->GetOptions().rewardSeconds);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(HouseAdTest, ShowWithoutALoadedOneFailsToShow) {
    auto ad = service->CreateRewarded("unit");
    Watch(*ad);
    // No load was ever asked for. The failure must arrive as an event, with no panel created.
    ad->Show();
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("failed to show: ", 0), 0u);
    EXPECT_EQ(engine.Find("adPanel"), nullptr);
}

TEST_F(HouseAdTest, DestroyedInterstitialNeverReportsOrShows) {
    auto ad = service->CreateInterstitial("unit");
    Watch(*ad);
    ad->LoadAd(service->BuildRequest());
    // Destroyed while its load is still pending. Both the load and the later Show must then stay
    // silent, unlike an advertisement that was merely never loaded, which reports a failure to
    // show.
    ad->Destroy();
    Seconds(1);
    ad->Show();
    Frames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.Find("adPanel"), nullptr);
}

// Reads the frame's input as a game would, from its Update.
class InputProbe : public Component {
public:
    // Both flags are overwritten at each Update, so they tell what the latest frame saw and do not
    // accumulate.
    bool sawButton1 = false;
    bool sawBack = false;

protected:
    void Update() override {
        sawButton1 = GetEngine().input.GetMouseButtonDown(1);
        sawBack = GetEngine().input.GetKeyDown(KeyCode::Escape);
    }
};

TEST_F(HouseAdTest, GameSeesNoInputWhileAnAdvertisementShows) {
    auto* probe = engine.CreateObject("probe")->AddComponent<InputProbe>();
    auto ad = Loaded(service->CreateInterstitial("unit"));
    ad->Show();
    InputState& input = engine.input;
    // Writes the raw state in place of real events: a press of button 1, button 0 held and the
    // back key down, all during the showing.
    input.wentDown[1] = true;
    input.held[0] = true;
    input.keyDown[static_cast<int>(KeyCode::Escape)] = true;
    Frames(1);
    EXPECT_FALSE(probe->sawButton1);
    EXPECT_FALSE(probe->sawBack);
    EXPECT_TRUE(input.held[0]) << "the real state is back after the frame, so the release still pairs up";
    EXPECT_TRUE(service->IsShowing()) << "the back key closes nothing before the cross shows";
    // Let go by hand, since a back key still down when the cross appears could close the
    // advertisement before PressCross looks for it.
    input.keyDown[static_cast<int>(KeyCode::Escape)] = false;

    Seconds(1.1);
    PressCross();
    input.wentDown[1] = true;
    Frames(1);
    EXPECT_TRUE(probe->sawButton1) << "input flows again once it closed";
    // The name is a reference to the engine's own state, so this clears that, including button 0,
    // which is still held from above.
    input = InputState();
}

// Once the cross shows, the back key closes the advertisement as the cross would, and so do Enter
// and Space, which press the cross (its one control) from the keyboard.
TEST_F(HouseAdTest, BackKeyClosesAnAdvertisementOnceItsCrossShows) {
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return, KeyCode::Space}) {
        SCOPED_TRACE(static_cast<int>(key));
        auto ad = Loaded(service->CreateInterstitial("unit"));
        int closed = 0;
        ad->OnAdClosed.AddListener(&listening, [&] { ++closed; });
        ad->Show();
        // Each key is tried twice: for one frame before the cross exists, when it must do nothing,
        // and again 67 frames into the showing, when it must close the advertisement exactly once.
        engine.input.keyDown[static_cast<int>(key)] = true;
        Frames(1);
        engine.input.keyDown[static_cast<int>(key)] = false;
        EXPECT_TRUE(service->IsShowing()) << "not before the cross shows";
        Seconds(1.1);
        engine.input.keyDown[static_cast<int>(key)] = true;
        Frames(1);
        engine.input.keyDown[static_cast<int>(key)] = false;
        Frames(1);
        EXPECT_FALSE(service->IsShowing());
        EXPECT_EQ(closed, 1);
    }
}

}  // namespace

namespace {

// Shown one after another while a game plays, the advertisements promote every other game of the
// list and never that one; a list of that game alone still shows it rather than nothing.
TEST_F(HouseAdTest, NeverAdvertisesTheGameBeingPlayed) {
    // The scenes build nothing; they exist so that the engine has a current scene with a game's
    // name.
    engine.scenes.AddScene("Menu", [](Engine&) {});
    engine.scenes.AddScene("Maze", [](Engine&) {});
    struct Case {
        HouseAdCreatives list;
        std::vector<std::string> expected;  // titles of four showings in a row
    };
    // With Maze being played, the first list leaves Ball and Pastime, which must take turns over
    // the four showings.
    const Case cases[] = {
        {{{"Maze", "", SpriteShape::Star, {}, "Maze"}, {"Ball", "", SpriteShape::Star, {}, "Ball"}, {"Pastime", "", SpriteShape::Star, {}, ""}},
         {"Ball", "Pastime", "Ball", "Pastime"}},
        {{{"Maze", "", SpriteShape::Star, {}, "Maze"}}, {"Maze", "Maze", "Maze", "Maze"}},
    };
    for (const Case& c : cases) {
        // The service already exists here, and the second case replaces the list under the same
        // name, so the test also needs the service to notice a list registered later.
        engine.resources.Register<HouseAdCreatives>(kHouseAdCreativesResource, std::make_shared<HouseAdCreatives>(c.list));
        engine.scenes.LoadScene("Maze");
        Frames(1);
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // A showing uses an advertisement up, so each round creates a new one. The turn-taking
            // therefore has to be remembered outside the advertisement.
            auto ad = Loaded(service->CreateInterstitial("unit"));
            ad->Show();
            Frames(1);
            SceneObject* title = engine.Find("txtAdTitle");
            ASSERT_NE(title, nullptr);
            // Read while the panel is open, because closing it takes the title away.
            shown.push_back(title->GetComponent<Text>()->text);
            Seconds(1.1);
            PressCross();
        }
        EXPECT_EQ(shown, c.expected);
    }
}

}  // namespace
