#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/easing.h"

namespace platform {

class Component;
class Engine;
class SceneObject;
class Transform;

enum class LoopType { Restart, Yoyo };

// One running value animation or sequence. Reached through a Tween handle.
struct TweenState {
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool begun = false;
    bool killed = false;
    bool finished = false;
    bool inSequence = false;
    bool idleRest = false;  // an endless loop that may rest at its start while the runner rests
    bool atRest = false;
    float elapsed = 0;
    std::weak_ptr<LifeToken> target;
    bool hasTarget = false;
    std::function<void()> onBegin;           // captures the starting value
    std::function<void(float)> onApply;      // eased progress 0..1 (may overshoot for OutBack)
    std::function<void()> onComplete;
    // Sequences: children placed on a timeline.
    struct Child {
        float at;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool called = false;
    };
    std::vector<Child> children;
    bool isSequence = false;

    bool TargetAlive() const;
    float TotalDuration() const { return loops < 0 ? -1 : duration * static_cast<float>(loops); }
    // Puts the animation at this time since its start (delay excluded).
    void Goto(float time);
    void GotoOnce(float local);
};

// A handle to a running animation, with chained settings: Tween t = MoveTo(...).SetEase(Ease::OutBounce);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : state(std::move(s)) {}

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaledTime);
    // Marks an endless loop as decoration: while its runner rests (nobody is watching), it finishes
    // the round it is in, holds at its start, and goes on from there when the rest ends.
    Tween& SetIdleRest(bool rests = true);
    Tween& OnComplete(std::function<void()> callback);
    // Stops it where it is; with complete, jumps to the end and runs the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const;
    const std::shared_ptr<TweenState>& State() const { return state; }

private:
    std::shared_ptr<TweenState> state;
};

// A timeline of animations, callbacks and pauses played one after another, run by the given engine.
class Sequence {
public:
    explicit Sequence(Engine& engine);
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);  // starts with the previous appended one
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetIdleRest(bool rests = true);
    Sequence& OnComplete(std::function<void()> callback);
    // Ends the sequence with its target (its callbacks usually write into it).
    Sequence& SetTarget(SceneObject* target);
    Sequence& SetTarget(Component* target);
    operator Tween() const { return Tween(state); }
    void Kill(bool complete = false) { Tween(state).Kill(complete); }

private:
    void Place(const Tween& tween, float start);
    std::shared_ptr<TweenState> state;
    float lastStart = 0;
};

// Steps every animation once a frame.
class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween);
    void Step(float deltaTime, float unscaledDeltaTime);
    void Clear() { tweens.clear(); }
    size_t Count() const { return tweens.size(); }
    // Animations that will change something at the next step: all but those held at rest; without
    // decoration, only those not marked SetIdleRest.
    size_t MovingCount(bool withDecoration = true) const;
    // Decorative loops (SetIdleRest) come to rest at their start while this is on.
    void SetResting(bool on) { resting = on; }
    bool Resting() const { return resting; }
    // Ends every animation whose target is the one of this token.
    void KillTarget(const std::weak_ptr<LifeToken>& target);

private:
    // The game time to put an animation at, after it advanced by a step; holds a decorative loop at
    // the start of its next round while resting.
    float NextTime(TweenState& tween, float advanced);
    std::vector<std::shared_ptr<TweenState>> tweens;
    bool resting = false;
};

// Animates any float from its current value (read when the animation begins) to a target. It runs on
// the target's engine and ends when the target is destroyed: bind it to the component it writes into,
// so destroying that component alone stops it.
Tween TweenFloat(SceneObject* target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
Tween TweenFloat(Component* target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
Tween TweenVec3(SceneObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration);
Tween TweenVec3(Component* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration);

// Transforms: world position, local scale; each ends with its transform.
Tween MoveTo(Transform* transform, Vec3 to, float duration);
Tween MoveYTo(Transform* transform, float y, float duration);
Tween ScaleTo(Transform* transform, Vec3 to, float duration);
Tween ScaleTo(Transform* transform, float to, float duration);
Tween ScaleXTo(Transform* transform, float to, float duration);
Tween ScaleYTo(Transform* transform, float to, float duration);
Tween ScaleZTo(Transform* transform, float to, float duration);

}  // namespace platform
