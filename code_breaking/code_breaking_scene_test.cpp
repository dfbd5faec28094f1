#include "code_breaking/code_breaking_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code_breaking/hint_paint.h"
#include "code_breaking/hints.h"
#include "code_breaking/horizontal_card.h"
#include "code_breaking/main_game_contoller.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/core/easing.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_builder.h"
#include "shell/google_ad_manager.h"
#include "shell/statistics/statistics.h"

using namespace platform;

namespace {

// Follows from the order in RegisterScenes: the menu is 0, the two empty scenes are 1 and 2, and
// the puzzle is 3.
constexpr int kPuzzleScene = 3;

class CodeBreakingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](const std::string& line) { logs.push_back(line); });
    }
    // The sink writes to logs, which is destroyed before the driver, so it has to be detached
    // before the members go.
    void TearDown() override { Log::SetSink(nullptr); }

    // The menu at 0 (holding the advertising manager, as the app's does), the puzzle at its build
    // number, empty scenes in between.
    void RegisterScenes(Engine& engine) {
        // The lambda reads withAds and ads when the menu is loaded, not when it is registered.
        engine.scenes.AddScene("Menu", [this](Engine& e) {
            e.CreateObject("Menu");
            if (withAds) e.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>()->service = ads;
        });
        // These empty scenes hold the build numbers before the puzzle, which kPuzzleScene relies
        // on.
        for (const char* name : {"FourInARow", "TicTakToe"}) engine.scenes.AddScene(name, [](Engine&) {});
        engine.scenes.AddScene("UnlockPuzzle", BuildCodeBreakingScene);
        for (const char* name : {"PaintMaze", "Plummet"}) engine.scenes.AddScene(name, [](Engine&) {});
    }

    // From the menu into the puzzle, past the frames in which the wheels are made and bound.
    void Open(std::optional<CanvasRect> visible = std::nullopt) {
        driver.reset();
        // A given shape is the visible canvas alone, without a window to set it back.
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = !visible;
        driver = std::make_unique<SceneDriver>([this](Engine& e) { RegisterScenes(e); }, options);
        if (visible) CanvasArea::Of(driver->GetEngine()).visible = *visible;
        driver->LoadScene(0);
        driver->Frames(1);
        driver->LoadScene("UnlockPuzzle");
        driver->Frames(2);
        ASSERT_NE(Controller(), nullptr);
    }

    // Looked up afresh on each call, so after a restart it gives the new scene's controller.
    MainGameContoller* Controller() const { return MainGameContoller::Instance.Get(driver->GetEngine()); }
    std::string Pin() const { return Controller()->pinNumber; }
    std::string Hint() const { return driver->TextOf("txtHint").value_or("<none>"); }
    // Relies on Find passing over inactive objects: the failure panel is built with the scene, yet
    // must count as not shown until the attempts run out.
    bool Shown(const std::string& name) const { return driver->Find(name) != nullptr; }

    int WheelNumber(int wheel) const { return Controller()->inputHandlderList.at(static_cast<size_t>(wheel))->number; }

    void Press(const std::string& key, int wheel) {
        ASSERT_TRUE(driver->Tap(key + std::to_string(wheel))) << key << wheel;
    }

    // Turns every wheel to the guess by the shorter way round, then submits it.
    void Guess(const std::string& guess) {
        for (int i = 0; i < 4; ++i) {
            const int target = guess[static_cast<size_t>(i)] - '0';
            // An unset wheel has no digit to count from, so one press brings it to 0 first.
            if (WheelNumber(i) == code_breaking::kUnsetDigit) Press("btnUpper", i);
            // Adding 10 keeps the remainder from going negative. From 8 to 1, up is (1 - 8 + 10) %
            // 10 = 3 and down is 17 % 10 = 7, so the wheel gets three upward presses. A tie at
            // five goes up, and a wheel already on its digit gets none.
            const int up = (target - WheelNumber(i) + 10) % 10;
            const int down = (WheelNumber(i) - target + 10) % 10;
            for (int k = 0; k < std::min(up, down); ++k) Press(up <= down ? "btnUpper" : "btnLower", i);
        }
        ASSERT_TRUE(driver->Tap("btnSubmit"));
    }

    // Codes have four different digits, so a repeated digit is always wrong.
    void WrongGuesses(int count) {
        // Each call starts again from 0000 and goes on to 1111, 2222 and so on.
        for (int i = 0; i < count; ++i) Guess(std::string(4, static_cast<char>('0' + i % 10)));
    }

    // One row is added per judged guess, so this also tells whether a submit was accepted.
    int Rows() const { return Controller()->scrollViewContent->gameObject()->ChildCount(); }
    // Matches a whole log line, not a part of one.
    bool Logged(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }

    bool withAds = true;
    // Shared with the advertising manager, so a test can finish loading, reward or close the very
    // advertisements that the scene asked for.
    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    std::unique_ptr<SceneDriver> driver;
    std::vector<std::string> logs;
};

TEST_F(CodeBreakingSceneTest, WheelsTurnWithWrapAround) {
    Open();
    struct Case {
        const char* name;
        std::vector<const char*> keys;
        std::vector<const char*> shown;
    };
    // Eleven presses from an unset wheel go through all ten digits and once past the end: up
    // begins at 0 and returns to 0, down begins at 9 and returns to 9.
    const Case cases[] = {
        {"up from new", std::vector<const char*>(11, "btnUpper"), {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}},
        {"down from new", std::vector<const char*>(11, "btnLower"), {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "9"}},
        {"up then down", {"btnUpper", "btnLower"}, {"0", "9"}},
    };
    // Each case needs a wheel that has never been pressed, so each takes the next one. With four
    // wheels there is room for one more case.
    int wheel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(driver->TextOf("txtNum" + std::to_string(wheel)), "?") << "the template's text until the first press";
        for (size_t k = 0; k < c.keys.size(); ++k) {
            Press(c.keys[k], wheel);
            EXPECT_EQ(driver->TextOf("txtNum" + std::to_string(wheel)), c.shown[k]) << "press " << k + 1;
            // The stored number has to agree with the text, since it is the number that Guess
            // works from.
            EXPECT_EQ(std::to_string(WheelNumber(wheel)), c.shown[k]);
        }
        ++wheel;
    }
}

// The drum turns like a real one: a slow pull down turns the wheel up a digit per digit's height
// (a push up turns it down), and a fast flick spins on further than the finger went, then stops.
TEST_F(CodeBreakingSceneTest, DrumsTurnWhenDraggedAndSpinOnWhenFlicked) {
    Open();
    struct Case {
        const char* name;
        float dragged;   // canvas units, + up
        double seconds;
        int least, most;  // digits turned, + up
    };
    const Case cases[] = {
        {"slow pull down two and a half digits", -225, 1.0, 2, 2},
        {"slow push up one and a half digits", 135, 1.0, -1, -1},
        {"a touch that barely moves", -20, 0.5, 0, 0},
        {"a quick flick down", -200, 0.08, 4, 9},
    };
    int wheel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string drum = "Drum" + std::to_string(wheel);
        const std::optional<Vec2> centre = driver->CenterOf(drum);
        ASSERT_TRUE(centre.has_value());
        Press("btnUpper", wheel);  // from 0, so every turn is counted from a set digit
        // From inside the drum's edge, away from the way the finger goes.
        const Vec2 from = *centre + Vec2{0, c.dragged < 0 ? 90.0f : -90.0f};
        driver->Swipe(from, from + Vec2{0, c.dragged}, c.seconds);
        const int afterRelease = WheelNumber(wheel);
        driver->Wait(1.5);
        const int turned = (WheelNumber(wheel) + 10) % 10;
        const int signedTurn = turned > 5 ? turned - 10 : turned;
        EXPECT_GE(signedTurn, c.least);
        EXPECT_LE(signedTurn, c.most);
        if (c.least == c.most) {
            EXPECT_EQ(afterRelease, WheelNumber(wheel)) << "a slow drag stops where it is let go";
        }
        EXPECT_EQ(driver->TextOf("txtNum" + std::to_string(wheel)), std::to_string(WheelNumber(wheel)));
        ++wheel;
    }
}

TEST_F(CodeBreakingSceneTest, SubmitAppearsWithTheFourthWheelsFirstDigitAndStays) {
    Open();
    Press("btnUpper", 0);
    Press("btnLower", 1);
    Press("btnUpper", 2);
    // A second press on the same wheel makes four presses in all, so the check below tells a count
    // of wheels set from a count of presses.
    Press("btnUpper", 2);
    EXPECT_FALSE(Shown("btnSubmit")) << "three wheels set";
    Press("btnLower", 3);
    EXPECT_TRUE(Shown("btnSubmit"));
    Press("btnLower", 3);
    // Clears the wheels again; the button must stay although none of them holds a digit.
    Controller()->ResetInputHander();
    driver->Frames(1);
    EXPECT_TRUE(Shown("btnSubmit")) << "nothing hides it again";
}

TEST_F(CodeBreakingSceneTest, SubmitWithAnUnsetWheelUsesNoAttempt) {
    Open();
    // A full guess brings up the submit button and uses the first attempt, so the count is 4 and
    // there is one row before the wheels are cleared.
    WrongGuesses(1);
    Controller()->ResetInputHander();
    ASSERT_TRUE(driver->Tap("btnSubmit"));
    // Still 4 and still one row: the incomplete guess was neither charged nor recorded.
    EXPECT_EQ(Controller()->CountNumer, 4);
    EXPECT_EQ(Rows(), 1);
}

// After a submit the hint fades out over 1 s and back in over 1 s, every round alike; when the app
// rests (nobody has touched it for a while) the blink stops with the hint shown.
TEST_F(CodeBreakingSceneTest, HintBlinksEveryRoundAndRestsShown) {
    Open();
    driver->GetRuntime().RestWhenIdle(6.5);
    Text* hint = driver->Find("txtHint")->GetComponent<Text>();
    WrongGuesses(1);
    constexpr double kFrame = 1.0 / 60;
    for (int i = 2; i <= 361; ++i) {  // the tap's release frame was the blink's first
        driver->Frames(1);
        const float round = static_cast<float>(std::fmod(i * kFrame, 2.0));
        const float expected = round < 1 ? 1 - Evaluate(Ease::OutQuad, round) : Evaluate(Ease::OutQuad, round - 1);
        ASSERT_NEAR(hint->Opacity(), expected, 0.02f) << "at " << i * kFrame << " s";
    }
    driver->Wait(10);
    EXPECT_TRUE(driver->GetEngine().tweens.Resting());
    EXPECT_FLOAT_EQ(hint->Opacity(), 1) << "the resting blink leaves the hint shown";
}

TEST_F(CodeBreakingSceneTest, HistoryShowsEveryGuessInOrderNewestInSight) {
    Open();
    const std::string pin = Pin();
    EXPECT_FALSE(Shown("txtPreviousAttempt"));
    EXPECT_FALSE(Shown("panelValidInvalid"));

    // The code's digits turned by one place: all of them elsewhere in the code.
    const std::string turned = pin.substr(1) + pin.substr(0, 1);
    // A code 1234 turns into 2341. As its digits all differ, none lands in its own place, and each
    // one must be judged misplaced.
    const std::vector<std::string> guesses{turned, "0000", "1111", "2222"};
    SceneObject* heading = Controller()->txtPreviousAttempt->gameObject();
    SceneObject* historyRoot = heading->Parent();
    for (size_t g = 0; g < guesses.size(); ++g) {
        Guess(guesses[g]);
        driver->Frames(1);
        EXPECT_TRUE(Shown("txtPreviousAttempt"));
        EXPECT_TRUE(Shown("panelValidInvalid"));
        // The heading stays in the history for the first two guesses and moves into the scroll
        // view's frame with the third.
        if (g < 2) {
            EXPECT_EQ(heading->Parent(), historyRoot) << "guess " << g + 1;
        } else {
            EXPECT_EQ(heading->Parent(), Controller()->scrollView->gameObject()) << "guess " << g + 1;
            // The same offset that the scene builder gives the heading, so the change of parent
            // does not shift it.
            EXPECT_EQ(Controller()->txtPreviousAttempt->rectTransform()->anchoredPosition, Vec2(320, 115));
        }
    }

    ASSERT_EQ(Rows(), 4);
    SceneObject* content = Controller()->scrollViewContent->gameObject();
    for (size_t g = 0; g < guesses.size(); ++g) {
        auto* row = content->GetChild(static_cast<int>(g))->GetComponent<HorizontalCard>();
        ASSERT_NE(row, nullptr);
        std::vector<int32_t> digits;
        for (char c : guesses[g]) digits.push_back(c - '0');
        // The expected colours come from judging the same digits against the scene's own code, so
        // the test holds for whatever code was drawn.
        const auto judged = code_breaking::JudgeGuess(digits, pin);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(row->txtCellValue[i]->text, guesses[g].substr(i, 1)) << "row " << g << " shows the guess";
            EXPECT_EQ(row->imgCell[i]->color, code_breaking::ToColor(judged[i].colorCode)) << "row " << g << " cell " << i;
        }
    }
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(content->GetChild(0)->GetComponent<HorizontalCard>()->imgCell[i]->color,
                  code_breaking::ToColor(code_breaking::kMisplacedColor));

    // Four rows of 110, three gaps of 14 and 14 of padding at each end come to 510, within the 520
    // of the card. A fifth row makes it 634.
    EXPECT_FALSE(Shown("imgMoreAbove")) << "four rows fit without scrolling";

    // A fifth row no longer fits: the view scrolls so that the newest is whole at the bottom.
    Guess("3333");
    // The fifth wrong guess also uses the last attempt, but the history is still laid out behind
    // the failure panel.
    driver->Frames(1);
    EXPECT_TRUE(Shown("imgMoreAbove"));
    auto* scroll = Controller()->scrollViewContent->gameObject()->Parent()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const CanvasRect view = scroll->ViewportRect();
    const CanvasRect newest = ui::Rect(content->GetChild(4))->WorldRect();
    EXPECT_GT(Controller()->scrollViewContent->anchoredPosition.y, 0) << "scrolled";
    // Half a unit of slack at both edges allows for rounding in the layout.
    EXPECT_GE(newest.y, view.y - 0.5f);
    EXPECT_LE(newest.y + newest.height, view.y + view.height + 0.5f);
}

// A wheel shows green only on the digit that earned it, and only an exact digit earns it.
TEST_F(CodeBreakingSceneTest, ExactDigitsTurnTheirWheelGreen) {
    Open();
    const std::string pin = Pin();
    // First digit right, the second wheel the code's third digit (in the code, elsewhere), the rest
    // one digit that is not in the code.
    char absent = '0';
    while (pin.find(absent) != std::string::npos) ++absent;
    const Color plain = Controller()->inputHandlderList[0]->txtNum->color;
    Guess(pin.substr(0, 1) + pin.substr(2, 1) + std::string(2, absent));
    auto green = [&](int wheel) {
        return Controller()->inputHandlderList.at(static_cast<size_t>(wheel))->txtNum->color ==
               code_breaking::ToColor(code_breaking::kExactColor);
    };
    EXPECT_TRUE(green(0));
    EXPECT_FALSE(green(1)) << "a misplaced digit is not green";
    EXPECT_FALSE(green(2));
    // The same guess again: the wheel is judged exact a second time and must still know its plain colour.
    ASSERT_TRUE(driver->Tap("btnSubmit"));
    EXPECT_TRUE(green(0));
    Press("btnUpper", 0);
    EXPECT_FALSE(green(0)) << "turned off the digit it earned";
    EXPECT_EQ(Controller()->inputHandlderList[0]->txtNum->color, plain);
    Press("btnLower", 0);
    EXPECT_TRUE(green(0)) << "back on the digit that earned it";
    Press("btnUpper", 1);
    EXPECT_FALSE(green(1)) << "a wheel that earned nothing stays plain";
}

TEST_F(CodeBreakingSceneTest, RightGuessOnTheLastAttemptCompletesWithCountZero) {
    Open();
    // Takes the count from 5 to 1, so the right guess is charged down to 0 and must still
    // complete.
    WrongGuesses(4);
    EXPECT_EQ(Hint(), "Attempts Remaining: 1");
    Guess(Pin());
    driver->Frames(1);
    EXPECT_TRUE(Shown("panelComplete"));
    EXPECT_FALSE(Shown("faildpanel"));
    EXPECT_EQ(Hint(), "Attempts Remaining: 0");
}

// The out-of-attempts panel covers the history, so it repeats the newest row: its digits, its hint
// colours and the marks that tell the hints apart.
TEST_F(CodeBreakingSceneTest, FailurePanelShowsTheLastGuessWithItsHints) {
    Open();
    WrongGuesses(4);
    // Turned by one place as in the history test, so all four hints are misplaced.
    std::string last = Pin().substr(1) + Pin().substr(0, 1);  // the code's digits, none in its place
    Guess(last);
    driver->Frames(2);
    ASSERT_TRUE(Shown("faildpanel"));
    // Rows are numbered from 0 as they are made, so the fifth guess is row 4.
    SceneObject* newest = driver->Find("HorizontalCard4");
    ASSERT_NE(newest, nullptr);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(driver->TextOf("txtLastCell" + n), std::string(1, last[static_cast<size_t>(i)]));
        Color shown = driver->Find("imgLastCell" + n)->GetComponent<Image>()->color;
        // Checked against the row itself and, below, against the expected hint, so a copy that
        // matches a wrongly coloured row fails as well.
        EXPECT_EQ(shown, newest->FindChild("imgCell" + n)->GetComponent<Image>()->color);
        EXPECT_EQ(shown, code_breaking::ToColor(code_breaking::kMisplacedColor));
        SceneObject* mark = driver->Find("imgLastCell" + n)->FindChild("imgMark");
        // The builder leaves each mark inactive, so an active one shows that a hint reached this
        // cell.
        ASSERT_TRUE(mark && mark->activeSelf());
        EXPECT_EQ(mark->GetComponent<Image>()->sprite.shape, code_breaking::MarkOf(code_breaking::HintKind::Misplaced));
    }
}

// Solving lifts the shackle out of the lock before the completed panel's card comes in.
TEST_F(CodeBreakingSceneTest, SolvingOpensThePadlockBeforeThePanelComesIn) {
    Open();
    SceneObject* shackle = driver->Find("Shackle");
    ASSERT_NE(shackle, nullptr);
    // The resting height, read before solving, against which the lift is measured.
    const float closed = dynamic_cast<RectTransform*>(shackle->transform())->anchoredPosition.y;
    Guess(Pin());
    driver->Frames(1);
    ASSERT_TRUE(Shown("panelComplete"));
    SceneObject* card = driver->Find("panelComplete")->FindChild("Card");
    // The card waits at a scale of 0.01 until its delayed pop-in starts.
    EXPECT_LT(card->transform()->localScale.x, 0.1f);
    driver->Wait(0.4);
    // The scene sets a lift of 120, so more than 100 means the shackle is all but up.
    EXPECT_GT(dynamic_cast<RectTransform*>(shackle->transform())->anchoredPosition.y, closed + 100);
    // After 0.9 seconds in all, the lift, the pause of 0.1 and the pop-in of 0.35 are over, and
    // the overshoot of the easing has settled.
    driver->Wait(0.5);
    EXPECT_NEAR(card->transform()->localScale.x, 1.0f, 0.01f);
}

TEST_F(CodeBreakingSceneTest, GuessesPastZeroShowTheFailurePanelAgain) {
    Open();
    EXPECT_FALSE(Shown("faildpanel"));
    WrongGuesses(5);
    EXPECT_TRUE(Shown("faildpanel"));
    EXPECT_EQ(Hint(), "Attempts Remaining: 0");

    // The controller itself blocks nothing: with the panel out of the way a guess still counts.
    driver->Find("faildpanel")->SetActive(false);
    // The sixth guess takes the count from 0 to -1, which is out of attempts again and brings back
    // the panel hidden above.
    Guess("5555");
    EXPECT_TRUE(Shown("faildpanel"));
    EXPECT_EQ(Hint(), "Attempts Remaining: -1");
}

TEST_F(CodeBreakingSceneTest, RewardedAdvertisementGrantsOneAttemptOnlyWhenEarned) {
    struct Case {
        const char* name;
        bool earn;
        int count;
        bool panelShown;
        const char* hint;
    };
    for (const Case& c : {Case{"earned", true, 1, false, "Attempts Remaining: 1"},
                          Case{"closed early", false, 0, true, "Attempts Remaining: 0"}}) {
        SCOPED_TRACE(c.name);
        // A new service for each case, set before Open, so that the show count and the last
        // advertisement belong to this case alone.
        ads = std::make_shared<ScriptedAdService>();
        logs.clear();
        Open();
        // The advertisement has to be loaded before the button is tapped, or there would be
        // nothing to show.
        ads->LastRewarded().CompleteLoad();
        WrongGuesses(5);
        ASSERT_TRUE(driver->Tap("addPlay"));
        ScriptedRewardedAd& ad = ads->LastRewarded();
        EXPECT_EQ(ad.showCalls, 1);
        EXPECT_TRUE(Shown("faildpanel")) << "stays while the advertisement runs";
        if (c.earn) ad.EarnReward();
        // Both cases close the advertisement; only the reward before it differs, so closing by
        // itself must grant nothing.
        ad.Close();
        driver->Frames(1);
        EXPECT_EQ(Controller()->CountNumer, c.count);
        EXPECT_EQ(Shown("faildpanel"), c.panelShown);
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_EQ(Logged("Play Add"), c.earn);
        EXPECT_EQ(Rows(), 5) << "the history stays";
    }
    // After the earned attempt, the wheels still hold the last guess and one more wrong one ends it again.
    ads = std::make_shared<ScriptedAdService>();
    Open();
    ads->LastRewarded().CompleteLoad();
    WrongGuesses(5);
    ASSERT_TRUE(driver->Tap("addPlay"));
    ads->LastRewarded().EarnReward();
    ads->LastRewarded().Close();
    driver->Frames(1);
    // The wheels still hold 4444, the fifth wrong guess, so submitting without a turn takes the
    // granted attempt from 1 to 0.
    ASSERT_TRUE(driver->Tap("btnSubmit"));
    EXPECT_TRUE(Shown("faildpanel"));
    EXPECT_EQ(Hint(), "Attempts Remaining: 0");
}

TEST_F(CodeBreakingSceneTest, TryAgainAndNextStartAFreshPuzzle) {
    // Each button sits on its own result panel, so the loop has to lose the game for the first and
    // win it for the second.
    for (const char* path : {"tryAgain", "btnNext"}) {
        SCOPED_TRACE(path);
        ads = std::make_shared<ScriptedAdService>();
        logs.clear();
        Open();
        // Loaded on both paths, so zero shows after the next button means that none was requested,
        // not that none was ready.
        ads->LastInterstitial().CompleteLoad();
        const std::string oldPin = Pin();
        // Kept for comparing addresses alone; the restart replaces the controller, so it must not
        // be followed afterwards.
        MainGameContoller* old = Controller();
        const bool failing = std::string(path) == "tryAgain";
        if (failing) WrongGuesses(5);
        else Guess(oldPin);
        driver->Frames(1);
        ASSERT_TRUE(driver->Tap(path));
        driver->Frames(2);

        ASSERT_NE(Controller(), nullptr);
        EXPECT_NE(Controller(), old);
        EXPECT_EQ(driver->GetEngine().scenes.GetActiveScene().buildIndex, kPuzzleScene);
        EXPECT_NE(Pin(), oldPin);
        EXPECT_EQ(Controller()->CountNumer, 5);
        EXPECT_EQ(Rows(), 0);
        EXPECT_FALSE(Shown("faildpanel"));
        EXPECT_FALSE(Shown("panelComplete"));
        EXPECT_FALSE(Shown("btnSubmit"));
        EXPECT_EQ(driver->TextOf("txtNum0"), "?");
        EXPECT_EQ(Logged("Restart Game"), failing);
        EXPECT_EQ(ads->LastInterstitial().showCalls, failing ? 1 : 0) << "an interstitial only on try again";
    }
}

TEST_F(CodeBreakingSceneTest, WithoutAnAdvertisingManagerTryAgainStillRestarts) {
    // Has to come before Open, because the menu's builder decides then whether to create the
    // manager.
    withAds = false;
    Open();
    WrongGuesses(5);
    // With no manager there is no advertisement to earn from, so the panel stays and the count
    // remains 0.
    ASSERT_TRUE(driver->Tap("addPlay"));
    EXPECT_TRUE(Shown("faildpanel"));
    EXPECT_EQ(Controller()->CountNumer, 0);
    MainGameContoller* old = Controller();
    ASSERT_TRUE(driver->Tap("tryAgain"));
    driver->Frames(2);
    EXPECT_NE(Controller(), old);
    EXPECT_EQ(Controller()->CountNumer, 5);
}

TEST_F(CodeBreakingSceneTest, RewardClosingAfterTheSceneWasLeftTouchesNothing) {
    Open();
    ads->LastRewarded().CompleteLoad();
    WrongGuesses(5);
    ASSERT_TRUE(driver->Tap("addPlay"));
    // Leaves the puzzle while the advertisement is still showing, so the reward and the close
    // arrive after its scene has gone.
    driver->LoadScene(0);
    driver->Frames(1);
    ads->LastRewarded().EarnReward();
    ads->LastRewarded().Close();
    driver->Frames(1);
    // An earned reward logs this line while the puzzle is open, so its absence shows that the late
    // callback granted nothing.
    EXPECT_FALSE(Logged("Play Add"));
}

}  // namespace

namespace {

// The tally counts each code once at its end: cracked with its guesses, or failed, and a failure the
// rewarded attempt turns round counts as a crack.
TEST_F(CodeBreakingSceneTest, TheStatisticsCountEachCodeAtItsEnd) {
    Open();
    WrongGuesses(2);
    Guess(Pin());
    driver->Frames(2);
    platform::JsonValue code = Statistics::Of(driver->GetEngine()).ToJson()["UnlockPuzzle"];
    EXPECT_EQ(code["played"], 1);
    EXPECT_EQ(code["cracked"], 1);
    EXPECT_EQ(code["codesByGuesses"], platform::JsonValue::Object({{"3", 1}}));
    Guess(Pin());  // the completed panel leaves the wheels live
    driver->Frames(2);
    EXPECT_EQ(Statistics::Of(driver->GetEngine()).ToJson()["UnlockPuzzle"]["played"], 1);

    driver->LoadScene("UnlockPuzzle");
    driver->Frames(2);
    WrongGuesses(5);
    driver->Frames(2);
    code = Statistics::Of(driver->GetEngine()).ToJson()["UnlockPuzzle"];
    EXPECT_EQ(code["played"], 2);
    EXPECT_EQ(code["failed"], 1);
    ads->LastRewarded().CompleteLoad();
    ASSERT_TRUE(driver->Tap("addPlay"));
    ads->LastRewarded().EarnReward();
    ads->LastRewarded().Close();
    driver->Frames(1);
    Guess(Pin());
    driver->Frames(2);
    code = Statistics::Of(driver->GetEngine()).ToJson()["UnlockPuzzle"];
    EXPECT_EQ(code["played"], 2);
    EXPECT_EQ(code["failed"], 0);
    EXPECT_EQ(code["cracked"], 2);
    EXPECT_EQ(code["streak"], 2);
    EXPECT_EQ(code["codesByGuesses"]["6"], 1);
}

}  // namespace

namespace {

CanvasRect RectOf(SceneObject* object) {
    auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    return rect ? rect->WorldRect() : CanvasRect{};
}

bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool Apart(const CanvasRect& a, const CanvasRect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

CanvasRect Union(const CanvasRect& a, const CanvasRect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

struct Shape {
    const char* name;
    CanvasRect visible;
    bool wide;
};

// The visible canvas of each window shape: the reference canvas fitted whole, extended along the
// window's longer side.
const Shape kShapes[] = {
    {"9:16", {0, 0, 1080, 1920}, false},
    {"9:19.5", {0, -210, 1080, 2340}, false},
    {"3:4", {-180, 0, 1440, 1920}, false},
    {"16:10", {-996, 0, 3072, 1920}, true},
    {"16:9", {-1166.7f, 0, 3413.3f, 1920}, true},
    {"21:9", {-1700, 0, 4480, 1920}, true},
};

// The phone's padlock body, where every phone-shaped window keeps it.
constexpr CanvasRect kPhoneLock{80, 925, 920, 520};

}  // namespace

// On a wide window the padlock takes the height and the bar, hint, submit, history and result cards
// stand beside it; on a phone (and a 3:4 window) the padlock keeps the phone's place. Every piece
// stays inside the visible canvas, with the shackle lifted too.
TEST_F(CodeBreakingSceneTest, OnAWideWindowThePadlockTakesTheHeightAndEverythingElseStandsBesideIt) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        for (bool solve : {false, true}) {
            Open(shape.visible);
            if (solve) {
                Guess(Pin());
                driver->Wait(1.5);  // the shackle lifts, the card pops in
                ASSERT_TRUE(Shown("panelComplete"));
            } else {
                WrongGuesses(5);
                driver->Frames(2);
                ASSERT_TRUE(Shown("faildpanel"));
            }
            const CanvasRect lock = RectOf(driver->Find("LockBody"));
            CanvasRect play = lock;
            for (SceneObject* part : driver->Find("MainGameContoller")->Children())
                if (part->name == "Shackle") play = Union(play, RectOf(part));
            EXPECT_TRUE(Inside(play, shape.visible)) << "the padlock leaves the screen";
            const std::string card = solve ? "panelComplete" : "faildpanel";
            std::vector<std::pair<std::string, CanvasRect>> side = {
                {"txtSubtitle", RectOf(driver->Find("txtSubtitle"))},   {"txtHint", RectOf(driver->Find("txtHint"))},
                {"btnSubmit", RectOf(driver->Find("btnSubmit"))},       {"History", RectOf(driver->Find("History"))},
                {"legendAbsentText", RectOf(driver->Find("legendAbsentText"))}, {"TopBar", RectOf(driver->Find("TopBar"))},
                {card, RectOf(driver->Find(card)->FindChild("Card"))},
            };
            for (const auto& [name, rect] : side) {
                EXPECT_GT(rect.width, 0) << name;
                EXPECT_TRUE(Inside(rect, shape.visible)) << name << " leaves the screen";
                if (shape.wide) {
                    EXPECT_TRUE(Apart(rect, play)) << name << " overlaps the padlock";
                }
            }
            if (shape.wide) {
                EXPECT_GT(lock.height, kPhoneLock.height * 1.1f) << "the padlock is not grown";
                EXPECT_GE(play.height, 0.65f * shape.visible.height) << "the padlock does not take the height";
            } else {
                EXPECT_FLOAT_EQ(lock.x, kPhoneLock.x);
                EXPECT_FLOAT_EQ(lock.y, kPhoneLock.y);
                EXPECT_FLOAT_EQ(lock.width, kPhoneLock.width);
                EXPECT_FLOAT_EQ(lock.height, kPhoneLock.height);
            }
        }
    }
}

// A window that turns wide while the puzzle is played grows the padlock and its wheels, digits
// included, and turning back gives the phone's places again.
TEST_F(CodeBreakingSceneTest, AWindowThatChangesShapeLaysThePuzzleOutAgain) {
    Open(kShapes[0].visible);
    auto digitSize = [&] { return driver->Find("txtNum0")->GetComponent<Text>()->fontSize; };
    const float phoneDigit = digitSize();
    CanvasArea::Of(driver->GetEngine()).visible = kShapes[4].visible;
    driver->Frames(1);
    EXPECT_GT(RectOf(driver->Find("LockBody")).height, kPhoneLock.height * 1.1f);
    EXPECT_GT(digitSize(), phoneDigit * 1.1f);
    EXPECT_TRUE(Apart(RectOf(driver->Find("History")), RectOf(driver->Find("LockBody"))));
    CanvasArea::Of(driver->GetEngine()).visible = kShapes[0].visible;
    driver->Frames(1);
    const CanvasRect lock = RectOf(driver->Find("LockBody"));
    EXPECT_FLOAT_EQ(lock.y, kPhoneLock.y);
    EXPECT_FLOAT_EQ(lock.height, kPhoneLock.height);
    EXPECT_FLOAT_EQ(digitSize(), phoneDigit);
}
