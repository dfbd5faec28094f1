/*
 * Plays seeded random input against a running game and tallies what came of it. Play asks PlayOne
 * for one event at a time; the driver calls made there step frames, and after each stepped frame
 * the driver calls back into OnFrame, which updates the shared report and cancels a pending quit.
 * OnFrame merely sets quitAsked for that, and Play reacts once the event is over. The random
 * choices all draw on one generator, so adding or reordering a draw changes what a seed plays.
 */
#include "platform/testing/monkey.h"

#include <exception>
#include <memory>

#include "platform/ads/ads_mode.h"
#include "platform/ads/house_ad_service.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {
// The control a press on this graphic reaches, as the interface's own events find it.
Selectable* ControlAbove(Graphic* graphic) {
    // Climbs from the graphic that was hit through its ancestors, so a hit on a label inside a
    // button yields the button. Disabled controls are passed over, and a null graphic gives null.
    for (SceneObject* o = graphic ? graphic->gameObject() : nullptr; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}
}  // namespace

std::string MonkeyReport::Summary() const {
    std::string names;
    for (const std::string& scene : scenes) names += (names.empty() ? "" : " ") + scene;
    std::string line = "monkey: " + std::to_string(events) + " events, " + std::to_string(frames) + " frames, " +
                       std::to_string(scenes.size()) + " scenes visited (" + names + "), " +
                       std::to_string(advertisementsShown) + " advertisements shown, " + std::to_string(backKeys) +
                       " back keys (" + std::to_string(quitsHeldBack) + " quits held back), " +
                       std::to_string(controlsTapped.size()) + " controls tapped, seed " + std::to_string(seed);
    return failure.empty() ? line : line + "; FAILED: " + failure;
}

Monkey::Monkey(SceneDriver& driver, uint32_t seed) : driver(driver), random(seed) {
    report.seed = seed;
    // The driver keeps this callback, which holds a pointer to the monkey, so the monkey must
    // outlive the frames the driver steps. It also replaces an observer set earlier.
    driver.AfterEachFrame([this] { OnFrame(); });
}

float Monkey::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

Vec2 Monkey::RandomPoint() {
    // Mostly on the canvas, now and then a little past its edges.
    float margin = std::bernoulli_distribution(0.05)(random) ? 150.0f : 0.0f;
    return {Uniform(-margin, Canvas::width + margin), Uniform(-margin, Canvas::height + margin)};
}

Selectable* Monkey::RandomReachableControl() {
    Engine& engine = driver.GetEngine();
    std::vector<Selectable*> reachable;
    for (Selectable* control : engine.FindObjectsOfType<Selectable>()) {
        if (!control->isActiveAndEnabled() || !control->interactable) continue;
        auto* rect = dynamic_cast<RectTransform*>(control->gameObject()->transform());
        if (!rect) continue;
        // A control counts only when a press on its centre would reach it, so one lying under
        // another control is left out.
        if (ControlAbove(RaycastTopmost(engine, rect->WorldRect().Center())) == control) reachable.push_back(control);
    }
    if (reachable.empty()) return nullptr;
    return reachable[std::uniform_int_distribution<size_t>(0, reachable.size() - 1)(random)];
}

void Monkey::OnFrame() {
    ++report.frames;
    Engine& engine = driver.GetEngine();
    report.scenes.insert(engine.scenes.GetActiveScene().name);
    auto house = std::dynamic_pointer_cast<HouseAdService>(engine.Extension<Advertising>().Service());
    bool showing = house && house->IsShowing();
    // Counts the change from hidden to showing: an advertisement that stays up for 90 frames adds
    // one, not 90.
    if (showing && !advertisementShowing) ++report.advertisementsShown;
    advertisementShowing = showing;
    if (Application& application = engine.Extension<Application>(); application.QuitRequested()) {
        application.CancelQuit();
        quitAsked = true;
    }
}

void Monkey::PlayOne() {
    // The thresholds below are cumulative percentages: 40 in 100 events aim at a control, the
    // values 55 to 62 make 8 in 100 a swipe, and the last 15 just wait.
    int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 40) {
        if (Selectable* control = RandomReachableControl()) {
            // Noted before the tap, because the frames it steps may run game code that destroys
            // the control.
            report.controlsTapped.insert(control->gameObject()->name);
            driver.TapAt(static_cast<RectTransform*>(control->gameObject()->transform())->WorldRect().Center());
        } else {
            driver.TapAt(RandomPoint());
        }
    } else if (kind < 55) {
        driver.TapAt(RandomPoint());
    } else if (kind < 63) {
        driver.Swipe(RandomPoint(), RandomPoint(), Uniform(0.02f, 0.6f));
    } else if (kind < 68) {
        driver.HoldAt(RandomPoint(), Uniform(0.1f, 1.5f));
    } else if (kind < 75) {
        driver.HoldAxis(Uniform(-1, 1), Uniform(0.05f, 1.0f));
    } else if (kind < 80) {
        ++report.backKeys;
        driver.Key(KeyCode::Escape);
    } else if (kind < 85) {
        constexpr KeyCode keys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Space};
        driver.Key(keys[std::uniform_int_distribution<int>(0, 4)(random)]);
    } else {
        driver.Wait(Uniform(0.02f, 1.2f));
    }
}

MonkeyReport Monkey::Play(long count) {
    const auto play = [this, count] {
        for (long i = 0; i < count && !driver.Stopped(); ++i) {
            PlayOne();
            // Counted after PlayOne returns, so an event that throws is missing from the count.
            ++report.events;
            if (quitAsked) {
                ++report.quitsHeldBack;
                quitAsked = false;
                // Loaded here, between events, rather than from inside the driver's frame
                // callback.
                driver.LoadScene(0);
            }
        }
    };
#if __cpp_exceptions
    try {
        play();
    } catch (const std::exception& e) {
        report.failure = std::string("an event threw: ") + e.what();
    } catch (...) {
        report.failure = "an event threw";
    }
#else
    // A build without exceptions (the browser's) stops at a throw by itself.
    play();
#endif
    return report;
}

}  // namespace platform
