/*
 * Moves values over time and strings such moves together. A factory such as TweenFloat registers a
 * shared TweenState with its target engine's runner and returns a Tween, a handle that edits that
 * same state. Step advances each state's elapsed time and calls Goto, which folds the time into
 * one round; GotoOnce then applies a value or, for a sequence, drives the children. A tween placed
 * in a sequence is no longer stepped by the runner. Killing and finishing only set flags, and Step
 * erases the flagged entries after its loop.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace platform {

// A tween without a target counts as alive, so a sequence that was never given one is not dropped
// for lacking it.
bool TweenState::TargetAlive() const {
    return !hasTarget || !target.expired();
}

void TweenState::GotoOnce(float local) {
    if (!isSequence) {
        // The start value is captured on the first application, not at creation, so a tween that
        // waited its turn starts from whatever the value is by then.
        if (!begun) {
            begun = true;
            if (onBegin) onBegin();
        }
        // A zero duration goes straight to the end value. Otherwise local 0.1 of 0.4 gives p =
        // 0.25, which the ease then bends.
        float p = duration > 0 ? std::clamp(local / duration, 0.0f, 1.0f) : 1.0f;
        if (onApply) onApply(Evaluate(ease, p));
        return;
    }
    begun = true;
    // Children not reached yet stand at the value each captured when it first began, put back last
    // first: where two write the same value (a fade out, then in), the earlier one's start is what
    // shows, so a restarted round begins where the first round did.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (it->tween && it->tween->begun && local < it->at && it->tween->TargetAlive()) it->tween->Goto(0);
    for (auto& child : children) {
        if (child.callback) {
            // Marked as called before it runs, so a callback that completes its own sequence does
            // not run a second time.
            if (!child.called && local >= child.at) {
                child.called = true;
                child.callback();
            }
            continue;
        }
        if (!child.tween->TargetAlive()) continue;  // its target went before the sequence did
        float childLocal = local - child.at;
        // A child past its end keeps writing its end value on every step. Children run in the
        // order they were placed, so where two write the same value the later one shows.
        if (childLocal >= 0) child.tween->Goto(std::min(childLocal, child.tween->TotalDuration()));
    }
}

void TweenState::Goto(float time) {
    float total = TotalDuration();
    // Keeps the division below away from zero. A plain tween without length gets its end value
    // here, whatever its loops.
    if (duration <= 0) {
        GotoOnce(0);
        return;
    }
    if (total >= 0 && time >= total) {
        // An even number of yoyo rounds finishes on the way back: two rounds end at the start
        // value, three at the end value. Without this branch, a time exactly at the total would
        // count as the beginning of one more round.
        bool endsAtStart = loopType == LoopType::Yoyo && loops % 2 == 0;
        GotoOnce(endsAtStart ? 0 : duration);
        return;
    }
    // Rounds counted in floating point: an endless loop of a short tween outgrows any int.
    float loopIndex = std::floor(time / duration);
    float local = time - loopIndex * duration;
    // Odd rounds of a yoyo run backwards: with duration 0.5, time 0.7 falls in round 1 at local
    // 0.2, mirrored to 0.3.
    if (loopType == LoopType::Yoyo && std::fmod(loopIndex, 2.0f) == 1.0f) local = duration - local;
    GotoOnce(local);
}

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state) {
        // Zero rounds is taken as one; a negative count loops without end.
        state->loops = loops == 0 ? 1 : loops;
        state->loopType = type;
    }
    return *this;
}

// The delay is waited out once, before the first round; later rounds follow one another without
// it.
Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = seconds;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (state) state->unscaled = unscaledTime;
    return *this;
}

// Takes effect only on an endless loop with a positive duration, and only while the runner is
// resting.
Tween& Tween::SetIdleRest(bool rests) {
    if (state) state->idleRest = rests;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

// With `complete`, a tween that has an end jumps to its final state and runs onComplete, even if
// it was still waiting out its delay. An endless one, or one whose target is gone, just stops.
void Tween::Kill(bool complete) {
    if (!state || state->killed || state->finished) return;
    if (complete && state->TotalDuration() >= 0 && state->TargetAlive()) {
        state->Goto(state->TotalDuration());
        // Set before onComplete, so a Kill from inside that callback returns at once.
        state->finished = true;
        if (state->onComplete) state->onComplete();
    }
    state->killed = true;
}

bool Tween::IsActive() const { return state && !state->killed && !state->finished && state->TargetAlive(); }

Sequence::Sequence(Engine& engine) : state(std::make_shared<TweenState>()) {
    state->isSequence = true;
    state->ease = Ease::Linear;
    engine.tweens.Add(state);
}

// The child's delay becomes part of its start: delay 0.2 and length 0.5 placed at 1.0 give a start
// of 1.2 and stretch the sequence to 1.7. Delay and loops are read here, so set them before
// placing the tween.
void Sequence::Place(const Tween& tween, float start) {
    auto child = tween.State();
    if (!child) return;
    child->inSequence = true;  // the sequence steps it from now on
    state->children.push_back({start + child->delay, child, nullptr, false});
    float total = std::max(child->TotalDuration(), 0.0f);
    state->duration = std::max(state->duration, start + child->delay + total);
}

Sequence& Sequence::Append(Tween tween) {
    lastStart = state->duration;
    Place(tween, lastStart);
    return *this;
}

// Starts together with the last Append, or with the last interval if that came later; callbacks in
// between do not move this point.
Sequence& Sequence::Join(Tween tween) {
    Place(tween, lastStart);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart = state->duration;
    state->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    state->children.push_back({state->duration, nullptr, std::move(callback), false});
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween(state).SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetIdleRest(bool rests) {
    Tween(state).SetIdleRest(rests);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    state->onComplete = std::move(callback);
    return *this;
}

Sequence& Sequence::SetTarget(SceneObject* target) {
    state->hasTarget = target != nullptr;
    state->target = target ? target->Token() : std::weak_ptr<LifeToken>();
    return *this;
}

Sequence& Sequence::SetTarget(Component* target) {
    state->hasTarget = target != nullptr;
    state->target = target ? target->Token() : std::weak_ptr<LifeToken>();
    return *this;
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }

void TweenRunner::Step(float deltaTime, float unscaledDeltaTime) {
    // Tweens added by callbacks during the loop lie past this count and get their first step next
    // time.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may add a tween and make the vector reallocate.
        auto tween = tweens[i];
        if (tween->killed || tween->finished || tween->inSequence) continue;
        if (!tween->TargetAlive()) {
            tween->killed = true;
            continue;
        }
        float before = tween->elapsed - tween->delay;
        bool wasAtRest = tween->atRest;
        tween->elapsed = tween->delay + NextTime(*tween, before + (tween->unscaled ? unscaledDeltaTime : deltaTime));
        // The step that reaches the rest point still goes on to apply it; only later ones are
        // skipped.
        if (tween->atRest && wasAtRest) continue;
        if (tween->elapsed < tween->delay) continue;
        float time = tween->elapsed - tween->delay;
        float total = tween->TotalDuration();
        // With duration 1, going from 0.95 to 1.05 crosses into a new round. The finishing step is
        // left out, or callbacks that already ran would run again at the end.
        if (tween->isSequence && tween->duration > 0 && (total < 0 || time < total) &&
            std::floor(std::max(before, 0.0f) / tween->duration) != std::floor(time / tween->duration)) {
            // A repeated sequence runs its callbacks again on every round.
            for (auto& child : tween->children) child.called = false;
        }
        tween->Goto(time);
        if (total >= 0 && time >= total) {
            tween->finished = true;
            if (tween->onComplete) tween->onComplete();
        }
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& t) {
        return t->killed || t->finished || t->inSequence || !t->TargetAlive();
    });
}

// Returns the new time since the delay ended. A resting loop plays on to the end of its round: a
// yoyo of duration 0.5 has rounds of 1.0, so from 1.3 it may advance to 1.9, but 2.1 is cut to
// 2.0.
float TweenRunner::NextTime(TweenState& tween, float advanced) {
    float before = tween.elapsed - tween.delay;
    bool rests = resting && tween.idleRest && tween.loops < 0 && tween.duration > 0;
    if (!rests) {
        // The time stood still during the rest, so motion resumes from the same point without a
        // jump.
        tween.atRest = false;
        return advanced;
    }
    if (tween.atRest) return before;
    if (before < 0) {  // still waiting to begin: its start is where it rests
        tween.atRest = true;
        return before;
    }
    // A yoyo is back at its start after every second round, a restarting loop after every round.
    float round = tween.loopType == LoopType::Yoyo ? 2 * tween.duration : tween.duration;
    float restAt = std::ceil(before / round) * round;
    if (advanced < restAt) return advanced;
    tween.atRest = true;
    return restAt;
}

size_t TweenRunner::MovingCount(bool withDecoration) const {
    size_t moving = 0;
    for (const auto& tween : tweens)
        if (!tween->killed && !tween->finished && !tween->inSequence && !(resting && tween->atRest) &&
            (withDecoration || !tween->idleRest))
            ++moving;
    return moving;
}

// Compares ownership instead of locking, which still matches once the target has expired. It only
// marks the tweens and runs no onComplete.
void TweenRunner::KillTarget(const std::weak_ptr<LifeToken>& target) {
    for (auto& tween : tweens)
        if (tween->hasTarget && !tween->target.owner_before(target) && !target.owner_before(tween->target))
            tween->killed = true;
}

namespace {
// A tween runs on its target's engine and ends with its target.
template <typename Target>
std::shared_ptr<TweenState> NewTween(Target* target, float duration) {
    auto state = std::make_shared<TweenState>();
    state->duration = duration;
    state->hasTarget = true;
    state->target = target->Token();
    target->GetEngine().tweens.Add(state);
    return state;
}

template <typename Target>
Tween FloatTween(Target* target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    auto state = NewTween(target, duration);
    // Shared by both lambdas: onBegin fills it in, onApply reads it. From 2 to 10, p = 0.25 sets
    // 4.
    auto from = std::make_shared<float>(0.0f);
    state->onBegin = [get = std::move(get), from] { *from = get(); };
    state->onApply = [set = std::move(set), from, to](float p) { set(*from + (to - *from) * p); };
    return Tween(state);
}

template <typename Target>
Tween Vec3Tween(Target* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    auto state = NewTween(target, duration);
    auto from = std::make_shared<Vec3>();
    state->onBegin = [get = std::move(get), from] { *from = get(); };
    state->onApply = [set = std::move(set), from, to](float p) { set(*from + (to - *from) * p); };
    return Tween(state);
}
}  // namespace

Tween TweenFloat(SceneObject* target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return FloatTween(target, std::move(get), std::move(set), to, duration);
}

Tween TweenFloat(Component* target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return FloatTween(target, std::move(get), std::move(set), to, duration);
}

Tween TweenVec3(SceneObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration) {
    return Vec3Tween(target, std::move(get), std::move(set), to, duration);
}

Tween TweenVec3(Component* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration) {
    return Vec3Tween(target, std::move(get), std::move(set), to, duration);
}

Tween MoveTo(Transform* transform, Vec3 to, float duration) {
    return TweenVec3(
        transform, [transform] { return transform->GetPosition(); },
        [transform](Vec3 v) { transform->SetPosition(v); }, to, duration);
}

Tween MoveYTo(Transform* transform, float y, float duration) {
    return TweenFloat(
        transform, [transform] { return transform->GetPosition().y; },
        [transform](float v) {
            // The position is read afresh each time, so x and z stay free for other tweens to
            // move.
            Vec3 p = transform->GetPosition();
            p.y = v;
            transform->SetPosition(p);
        },
        y, duration);
}

Tween ScaleTo(Transform* transform, Vec3 to, float duration) {
    return TweenVec3(
        transform, [transform] { return transform->localScale; },
        [transform](Vec3 v) { transform->localScale = v; }, to, duration);
}

Tween ScaleTo(Transform* transform, float to, float duration) { return ScaleTo(transform, Vec3{to, to, to}, duration); }

namespace {
// Writes a single component, so separate tweens can scale x, y and z at the same time.
Tween ScaleAxisTo(Transform* transform, float Vec3::*axis, float to, float duration) {
    return TweenFloat(
        transform, [transform, axis] { return transform->localScale.*axis; },
        [transform, axis](float v) { transform->localScale.*axis = v; }, to, duration);
}
}  // namespace

Tween ScaleXTo(Transform* transform, float to, float duration) { return ScaleAxisTo(transform, &Vec3::x, to, duration); }
Tween ScaleYTo(Transform* transform, float to, float duration) { return ScaleAxisTo(transform, &Vec3::y, to, duration); }
Tween ScaleZTo(Transform* transform, float to, float duration) { return ScaleAxisTo(transform, &Vec3::z, to, duration); }

}  // namespace platform
