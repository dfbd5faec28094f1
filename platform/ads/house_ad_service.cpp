/*
 * Plays the app's own advertisements from load to close, on a timer and without a network. The
 * advertisement objects pass their calls to the service, which changes the phase in a shared state
 * and queues the resulting event. A runner component on a persistent canvas calls Tick once a
 * frame, which runs the load timers, updates the panel on show and then delivers the queue. The
 * runner also blanks the game's input while the service says it is covered, and puts it back at
 * the end of the frame. The service must be held by a shared_ptr, as runner, advertisements and
 * cross refer to it weakly.
 */
#include "platform/ads/house_ad_service.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/input.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_builder.h"

namespace platform {

// One advertisement's record, shared by the advertisement object and the service's entries. The
// object owns its state, so the link back is weak; a strong one would keep both alive for ever.
struct HouseAdService::AdState {
    // The usual path is Idle, Loading, Loaded, Showing, Used. A failed load returns to Idle, a
    // Used one may load again, and Destroyed is final.
    enum class Phase { Idle, Loading, Loaded, Showing, Used, Destroyed };
    Phase phase = Phase::Idle;
    bool rewarded = false;
    std::weak_ptr<Ad> self;
    std::weak_ptr<HouseAdService> service;
};

using Phase = HouseAdService::AdState::Phase;

// Steps the service once a frame from the persistent overlay canvas, and keeps the frame's input
// from the game while an advertisement covers it.
class HouseAdRunner : public Component {
public:
    // Weak, so the runner on its lasting canvas does not keep the service alive; once the service
    // is gone, ticking and hiding input simply stop.
    std::weak_ptr<HouseAdService> service;

protected:
    void Awake() override {
        Engine& engine = gameObject()->GetEngine();
        // Added after the runtime's own reader, so the interface has already seen this frame's press.
        engine.onReadInput.AddListener(this, [this] { HideInput(); });
        engine.onEndOfFrame.AddListener(this, [this] { RestoreInput(); });
    }
    void Update() override {
        if (auto s = service.lock()) s->Tick(GetEngine().time.unscaledDeltaTime());
    }
    void OnDestroy() override { RestoreInput(); }

private:
    // The game sees an empty frame; the real state comes back after it, so that presses and
    // releases still pair up for the next frame's reading.
    void HideInput() {
        auto s = service.lock();
        if (!s || !s->CoversInput()) return;
        InputState& input = GetEngine().input;
        // The back key is the advertisement's own while it covers: it closes it once the cross shows.
        // So are Enter and Space, which press the cross, its one control, as the keyboard's focus shows.
        for (KeyCode key : {KeyCode::Escape, KeyCode::Return, KeyCode::Space})
            if (input.keyDown[static_cast<int>(key)]) {
                // May close the advertisement right here. The input is still blanked below,
                // because coverage was tested before, so the closing key press does not reach the
                // game.
                s->PressBackKey();
                break;
            }
        saved = input;
        for (int i = 0; i < 3; ++i) input.held[i] = input.wentDown[i] = input.wentUp[i] = false;
        for (int i = 0; i < kKeyCodeCount; ++i) input.keyHeld[i] = input.keyDown[i] = input.keyUp[i] = false;
        input.axis = 0;
    }
    void RestoreInput() {
        // The cast copies back only the InputState part of the engine's input object.
        if (saved) static_cast<InputState&>(GetEngine().input) = *saved;
        saved.reset();
    }

    // Holds a value only between hiding and restoring; empty in frames that were not covered,
    // which makes a second restore harmless.
    std::optional<InputState> saved;
};

namespace {

template <typename Base>
class HouseAd final : public Base {
public:
    HouseAd(const std::string& adUnitId, std::shared_ptr<HouseAdService::AdState> adState)
        : Base(adUnitId), state(std::move(adState)) {}

    void LoadAd(const AdRequest&) override {
        if (auto service = state->service.lock()) service->Load(Me());
    }
    bool IsLoaded() const override { return state->phase == Phase::Loaded; }
    void Show() override {
        if (auto service = state->service.lock()) service->Show(Me());
    }
    void Destroy() override {
        // Without a service there are no timers or panel to clear, so marking the state is enough.
        if (auto service = state->service.lock()) service->Release(Me());
        else state->phase = Phase::Destroyed;
    }

private:
    // Pairs the object with its state for the service. The strong reference made here is what
    // keeps the object alive in the load list, the queue or the showing slot.
    HouseAdService::Entry Me() const { return {state->self.lock(), state}; }
    std::shared_ptr<HouseAdService::AdState> state;
};

template <typename Base>
std::shared_ptr<Base> MakeAd(const std::string& adUnitId, bool rewarded, std::weak_ptr<HouseAdService> service) {
    auto state = std::make_shared<HouseAdService::AdState>();
    state->rewarded = rewarded;
    state->service = std::move(service);
    auto ad = std::make_shared<HouseAd<Base>>(adUnitId, state);
    // Can be set only now: the shared_ptr that the weak reference observes exists once make_shared
    // has returned.
    state->self = ad;
    return ad;
}

std::string CountdownText(float secondsLeft) {
    // Rounds up, so 4.2 seconds left reads "5 s" and the text reaches 0 only when no time is left.
    int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    return "Reward in " + std::to_string(whole) + " s";
}

}  // namespace

HouseAdService::HouseAdService(Engine& engine, Options opts) : engine(engine), options(opts), random(opts.seed) {
    // Used by NextCreative when the registered list is absent or empty, so there is always
    // something to show. Its scene is empty, so it is never skipped.
    fallbackCreatives.push_back({"Pastime", "Five little games, one happy place.", SpriteShape::Star,
                                 ui::palette::accent});
}

HouseAdService::~HouseAdService() = default;

void HouseAdService::Initialize(std::function<void()> onComplete) {
    // The runner is made here or on a later call, not in the constructor, where weak_from_this
    // would still be empty.
    EnsureRunner();
    if (onComplete) initializeCallbacks.push_back(std::move(onComplete));
}

std::shared_ptr<InterstitialAd> HouseAdService::CreateInterstitial(const std::string& adUnitId) {
    return MakeAd<InterstitialAd>(adUnitId, false, weak_from_this());
}

std::shared_ptr<RewardedAd> HouseAdService::CreateRewarded(const std::string& adUnitId) {
    return MakeAd<RewardedAd>(adUnitId, true, weak_from_this());
}

void HouseAdService::Load(const Entry& entry) {
    Phase phase = entry.state->phase;
    // Destroyed is turned away here too, so a released advertisement cannot come back through a
    // new load.
    if (phase != Phase::Idle && phase != Phase::Used) return;  // already loading, loaded or showing
    EnsureRunner();
    entry.state->phase = Phase::Loading;
    std::uniform_real_distribution<float> delay(options.minLoadSeconds, options.maxLoadSeconds);
    loads.push_back({entry, delay(random)});
}

void HouseAdService::Show(const Entry& entry) {
    EnsureRunner();
    if (entry.state->phase != Phase::Loaded) {
        Post(entry, [](Ad& ad) { ad.OnAdFailedToShow.Invoke("The advertisement is not loaded"); });
        return;
    }
    // The refused advertisement keeps its Loaded phase and can be shown later without another
    // load.
    if (IsShowing()) {
        Post(entry, [](Ad& ad) { ad.OnAdFailedToShow.Invoke("Another advertisement is showing"); });
        return;
    }
    entry.state->phase = Phase::Showing;
    showing = Showing{};
    showing.entry = entry;
    BuildOverlay();
    Post(entry, [](Ad& ad) { ad.OnAdOpening.Invoke(); });
}

void HouseAdService::Release(const Entry& entry) {
    // Matched by state, so releasing one advertisement leaves another's panel alone. Taking down
    // the panel this way posts no OnAdClosed.
    if (showing.entry.state == entry.state) {
        if (SceneObject* panel = showing.panel.Get()) {
            panel->SetActive(false);
            engine.Destroy(panel);
        }
        showing = Showing{};
    }
    entry.state->phase = Phase::Destroyed;
    // Without this, an expiring timer would move the phase from Destroyed back to Loaded or Idle.
    std::erase_if(loads, [&](const PendingLoad& p) { return p.entry.state == entry.state; });
}

// Nothing is invoked here. The event waits for Tick, so a handler never runs inside the Load, Show
// or close call that caused it, and the queued entry holds the advertisement until then.
void HouseAdService::Post(const Entry& entry, std::function<void(Ad&)> event) {
    queue.push_back({entry, std::move(event)});
}

void HouseAdService::PressBackKey() {
    // An interstitial's cross is inactive during its delay, so the key is held to the same wait as
    // a press on the cross.
    SceneObject* cross = showing.cross.Get();
    if (cross && cross->activeInHierarchy()) CloseShowing();
}

void HouseAdService::CloseShowing() {
    if (!IsShowing()) return;
    // Copied before the slot is reset below, which would otherwise drop the state and object still
    // needed for the phase and the event.
    Entry entry = showing.entry;
    if (SceneObject* panel = showing.panel.Get()) {
        panel->SetActive(false);
        engine.Destroy(panel);
    }
    showing = Showing{};
    entry.state->phase = Phase::Used;
    // Keeps CoversInput true for the rest of this frame, although nothing is showing any more.
    closedOnFrame = engine.clock.frameCount;
    Post(entry, [](Ad& ad) { ad.OnAdClosed.Invoke(); });
}

// Takes unscaled time, so a paused or slowed game does not hold up loads or countdowns. The queue
// goes last, so events posted by the steps above are delivered in the same call.
void HouseAdService::Tick(float realSeconds) {
    for (auto& load : loads) load.secondsLeft -= realSeconds;
    std::vector<PendingLoad> done;
    for (auto& load : loads)
        if (load.secondsLeft <= 0) done.push_back(load);
    std::erase_if(loads, [](const PendingLoad& p) { return p.secondsLeft <= 0; });
    for (auto& load : done) {
        if (options.failLoads) {
            // Back to Idle, so the owner may call LoadAd again after a failure.
            load.entry.state->phase = Phase::Idle;
            Post(load.entry, [](Ad& ad) { ad.OnAdFailedToLoad.Invoke("No fill: advertisements fail to load in this run"); });
        } else {
            load.entry.state->phase = Phase::Loaded;
            Post(load.entry, [](Ad& ad) { ad.OnAdLoaded.Invoke(); });
        }
    }

    if (IsShowing()) {
        showing.elapsed += realSeconds;
        if (!showing.entry.state->rewarded) {
            if (showing.elapsed >= options.closeDelaySeconds)
                if (SceneObject* cross = showing.cross.Get()) cross->SetActive(true);
        } else {
            // With the default 5 seconds, 2 seconds elapsed leave 3 and fill the bar to 0.4.
            float left = options.rewardSeconds - showing.elapsed;
            if (Image* bar = showing.progress.Get())
                bar->fillAmount = std::clamp(showing.elapsed / options.rewardSeconds, 0.0f, 1.0f);
            if (!showing.rewardGiven && left <= 0) {
                // Set once per showing, so the reward is posted a single time although the panel
                // stays up until it is closed.
                showing.rewardGiven = true;
                if (Text* text = showing.countdown.Get()) text->text = "Reward earned!";
                Post(showing.entry, [](Ad& ad) {
                    if (auto* rewarded = dynamic_cast<RewardedAd*>(&ad)) rewarded->OnUserEarnedReward.Invoke();
                });
            } else if (!showing.rewardGiven) {
                if (Text* text = showing.countdown.Get()) text->text = CountdownText(left);
            }
        }
    }

    std::vector<Queued> due;
    // Swapped out first, since a handler may call Show or Destroy, and a Post would grow the
    // vector being walked; what handlers post arrives on the next Tick. The phase is tested per
    // item, so a Destroy in one handler also silences that advertisement's later events in this
    // batch.
    due.swap(queue);
    for (auto& item : due)
        if (item.entry.state->phase != Phase::Destroyed && item.entry.ad) item.event(*item.entry.ad);

    std::vector<std::function<void()>> callbacks;
    // The same swap lets a callback call Initialize again; its new callback runs on the next Tick.
    callbacks.swap(initializeCallbacks);
    for (auto& callback : callbacks) callback();
}

bool HouseAdService::CoversInput() const {
    // The second test matters when a press on the cross has closed the panel before the runner
    // hides the input: the game must not see that press.
    return IsShowing() || closedOnFrame == engine.clock.frameCount;
}

void HouseAdService::EnsureRunner() {
    if (runner) return;
    Canvas* canvas = ui::CreateCanvas(engine, "AdOverlay", options.sortingOrder);
    engine.DontDestroyOnLoad(canvas->gameObject());
    auto* created = canvas->gameObject()->AddComponent<HouseAdRunner>();
    created->service = weak_from_this();
    runner = created;
}

const HouseAdCreative& HouseAdService::NextCreative() {
    auto creatives = engine.resources.Load<HouseAdCreatives>(kHouseAdCreativesResource);
    const HouseAdCreatives& list = creatives && !creatives->empty() ? *creatives : fallbackCreatives;
    // The next in turn that does not promote the game being played (a list of that game alone shows it).
    const std::string playing = engine.scenes.GetActiveScene().name;
    // Skips at most size - 1 entries, so it ends even if all promote the running game. With three
    // entries and index 1 on that game, index 2 is chosen, and the next call starts at 3, which
    // wraps to entry 0.
    for (size_t tried = 0; tried + 1 < list.size(); ++tried) {
        if (list[creativeIndex % list.size()].scene.empty() || list[creativeIndex % list.size()].scene != playing) break;
        ++creativeIndex;
    }
    const HouseAdCreative& chosen = list[creativeIndex % list.size()];
    ++creativeIndex;
    return chosen;
}

void HouseAdService::BuildOverlay() {
    using namespace ui;
    HouseAdRunner* owner = runner.Get();
    if (!owner) return;
    // A copy, because the reference returned points into a list that this service may not own.
    const HouseAdCreative creative = NextCreative();
    bool rewarded = showing.entry.state->rewarded;

    SceneObject* panel = CreateUIObject("adPanel", owner->gameObject());
    Fill(panel);
    // The backdrop is a raycast target over the whole canvas: no press reaches the app beneath.
    AddImage(panel, Sprite{}, palette::backgroundTop);

    Image* badge = CreateImage("adBadge", panel, Sprite{SpriteShape::RoundedRect}, palette::accent, -440, 850, 120, 64);
    badge->cornerRadius = 20;
    CreateText("txtAdBadge", badge->gameObject(), "AD", 40, palette::darkText, 0, 0, 120, 64, true);

    CreateText("txtAdHeader", panel, rewarded ? "Watch to earn your reward" : "From the makers of Pastime", 50,
               palette::lightText, 0, 700, 900, 90, true);

    Image* card = CreatePanel("adCard", panel, palette::panel, 0, 40, 860, 1060);
    // CreatePanel hands back the face; its parent is the holder in which the base, icon and texts
    // become siblings.
    SceneObject* cardObject = card->gameObject()->Parent();
    Image* base = CreateImage("adCardBase", cardObject, Sprite{SpriteShape::RoundedRect}, palette::backgroundTop, 0, 0, 860,
                              1060);
    base->raycastTarget = false;
    card->gameObject()->SetAsLastSibling();  // the face over an opaque base
    Image* tile = CreateImage("adIconTile", cardObject, Sprite{SpriteShape::RoundedRect}, creative.color, 0, 250, 440, 440);
    tile->cornerRadius = 80;
    tile->raycastTarget = false;
    Image* icon = CreateImage("adIcon", cardObject, Sprite{creative.icon}, Color(1, 1, 1, 1), 0, 250, 360, 360);
    icon->raycastTarget = false;
    CreateText("txtAdTitle", cardObject, creative.title, 96, palette::darkText, 0, -80, 800, 130, true);
    CreateText("txtAdTagline", cardObject, creative.tagline, 46, palette::darkText.WithAlpha(0.75f), 0, -220, 760, 150);
    Text* where = CreateText("txtAdWhere", cardObject, "Free to play in Pastime", 42,
                             ReadableOn(creative.color, palette::panelShown), 0, -370,
                             760, 80, true);
    (void)where;

    if (rewarded) {
        Text* countdown = CreateText("txtAdCountdown", panel, CountdownText(options.rewardSeconds), 60,
                                     palette::lightText, 0, -620, 900, 90, true);
        Image* track = CreateImage("adProgressTrack", panel, Sprite{SpriteShape::RoundedRect},
                                   palette::lightText.WithAlpha(0.2f), 0, -730, 760, 40);
        track->cornerRadius = 20;
        Image* fill = CreateImage("imgAdProgress", track->gameObject(), Sprite{SpriteShape::RoundedRect},
                                  palette::success, 0, 0, 760, 40);
        fill->cornerRadius = 20;
        fill->type = ImageType::Filled;
        fill->fillMethod = FillType::Horizontal;
        // Progress is drawn by fillAmount alone: the image has the track's full size from the
        // start, and Tick raises the amount from 0 to 1.
        fill->fillAmount = 0;
        fill->raycastTarget = false;
        showing.countdown = countdown;
        showing.progress = fill;
    }

    Button* cross = CreateIconButton("btnCloseAd", panel, SpriteShape::Cross, palette::lightText.WithAlpha(0.25f), 430,
                                     840, 120);
    // The service is no component: the cross holds it weakly and owns its own listener.
    cross->onClick.AddListener(cross, [weakService = weak_from_this()] {
        if (auto service = weakService.lock()) service->CloseShowing();
    });
    // An interstitial can be closed only after a moment; a rewarded one at once, giving up the reward.
    if (!rewarded) cross->gameObject()->SetActive(false);

    // Tick, CloseShowing and Release reach the overlay through these handles; the countdown and
    // progress ones stay empty for an interstitial.
    showing.panel = panel;
    showing.cross = cross->gameObject();
}

}  // namespace platform
