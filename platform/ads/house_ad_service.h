#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/color.h"
#include "platform/core/handle.h"
#include "platform/render/sprite.h"

namespace platform {

class Engine;
class SceneObject;
class Button;
class Text;
class Image;
class HouseAdRunner;

// What a house advertisement promotes: another game of the collection.
struct HouseAdCreative {
    std::string title;
    std::string tagline;
    SpriteShape icon = SpriteShape::Star;
    Color color{1, 1, 1, 1};
    std::string scene;  // the scene of the game it promotes: never shown while that scene plays
};
// The app registers its creatives in the resources under this name; without them a plain one is shown.
using HouseAdCreatives = std::vector<HouseAdCreative>;
inline constexpr const char* kHouseAdCreativesResource = "house-ad-creatives";

// Advertisements made by the app itself. Loads complete after a short random delay; an interstitial
// is a full-screen panel on a persistent canvas above everything, closable by a cross after a second;
// a rewarded one counts down and earns its reward at the end, and may be closed early without it.
// Every event is delivered inside the frame loop, by the service's runner on that canvas. While an
// advertisement shows, the canvas catches every press and the frame's other input is cleared.
class HouseAdService : public AdService, public std::enable_shared_from_this<HouseAdService> {
public:
    struct Options {
        bool failLoads = false;        // every load reports a failure
        float minLoadSeconds = 0.2f;   // real time
        float maxLoadSeconds = 0.8f;
        float closeDelaySeconds = 1.0f;
        float rewardSeconds = 5.0f;
        int sortingOrder = 30000;
        uint32_t seed = 7;  // its own random source, so advertising never shifts the games' draws
    };

    // Shows its advertisements on the given engine, which must outlive it.
    HouseAdService(Engine& engine, Options options);
    explicit HouseAdService(Engine& engine) : HouseAdService(engine, Options{}) {}
    ~HouseAdService() override;

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) override;

    // One frame of real time: load timers, the showing advertisement, then the queued events.
    void Tick(float realSeconds);
    // The back key while an advertisement covers the screen: closes it once its cross shows.
    void PressBackKey();
    bool IsShowing() const { return showing.entry.ad != nullptr; }
    // While an advertisement shows (and in the frame its cross closed it) the game gets no input.
    bool CoversInput() const;
    // What the player's cross does.
    void CloseShowing();
    const Options& GetOptions() const { return options; }

    // An advertisement as the service keeps it: the object (held until its pending outcome is
    // reported, even once its owner dropped it) and its phase.
    struct AdState;
    struct Entry {
        std::shared_ptr<Ad> ad;
        std::shared_ptr<AdState> state;
    };
    // The ads' own steps; called by the advertisement objects.
    void Load(const Entry& entry);
    void Show(const Entry& entry);
    void Release(const Entry& entry);

private:
    struct PendingLoad {
        Entry entry;
        float secondsLeft;
    };
    struct Showing {
        Entry entry;
        float elapsed = 0;
        bool rewardGiven = false;
        Handle<SceneObject> panel;
        Handle<SceneObject> cross;
        Handle<Text> countdown;
        Handle<Image> progress;
    };

    void Post(const Entry& entry, std::function<void(Ad&)> event);
    void EnsureRunner();
    void BuildOverlay();
    const HouseAdCreative& NextCreative();

    Engine& engine;
    Options options;
    std::mt19937 random;
    std::vector<PendingLoad> loads;
    struct Queued {
        Entry entry;
        std::function<void(Ad&)> event;
    };
    std::vector<Queued> queue;
    std::vector<std::function<void()>> initializeCallbacks;
    Showing showing;
    Handle<HouseAdRunner> runner;
    int closedOnFrame = -1;
    size_t creativeIndex = 0;
    HouseAdCreatives fallbackCreatives;
    friend class HouseAdRunner;
};

}  // namespace platform
