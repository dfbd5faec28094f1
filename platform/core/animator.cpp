/*
 * Plays transform clips on an object for as long as their flags are set. SetBool and AddBoolClip
 * start a clip through Begin, which records the object's pose; Update poses the object relative to
 * that record, and Rest puts the record back when a round ends, the clip is replaced or the
 * component is disabled.
 */
#include "platform/core/animator.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace platform {

void Animator::SetBool(const std::string& name, bool value) {
    // Read before the flag is overwritten, so that setting a flag to the value it already has
    // neither restarts nor stops its clip.
    bool was = GetBool(name);
    flags[name] = value;
    auto it = boolClips.find(name);
    if (it == boolClips.end() || was == value) return;
    BoolClip& b = it->second;
    if (value) {
        if (b.playing) b.stopping = false;  // still in its last round: carry on
        else Begin(b);
    } else if (b.playing) {
        b.stopping = true;
    }
}

void Animator::AddBoolClip(const std::string& flag, TransformClip clip) {
    BoolClip& b = boolClips[flag];
    // The recorded pose is lost with the old entry; without this the new clip would take a
    // mid-movement pose as its rest.
    if (b.playing) Rest(b);
    b = BoolClip{};
    b.clip = std::move(clip);
    if (GetBool(flag)) Begin(b);
}

bool Animator::IsPlaying(const std::string& flag) const {
    auto it = boolClips.find(flag);
    return it != boolClips.end() && it->second.playing;
}

void Animator::Begin(BoolClip& b) {
    Transform* t = transform();
    if (!t) return;
    b.restPosition = t->localPosition;
    b.restScale = t->localScale;
    b.time = 0;
    b.playing = true;
    b.stopping = false;
}

void Animator::Rest(BoolClip& b) {
    if (Transform* t = transform()) {
        t->localPosition = b.restPosition;
        t->localScale = b.restScale;
    }
    b.playing = b.stopping = false;
}

void Animator::Update() {
    Transform* t = transform();
    if (!t) return;
    const float dt = GetEngine().clock.deltaTime;
    for (auto& [name, b] : boolClips) {
        if (!b.playing) continue;
        const float length = b.clip.Duration();
        // Whole rounds before and after the step are compared: with a length of 0.6, going from
        // 0.59 to 0.61 raises the count from 0 to 1.
        float before = b.time;
        b.time += dt;
        // A round ends where the clip ends: stop there when the flag went down, or for a clip that
        // does not loop.
        bool roundOver = length <= 0 || static_cast<int>(b.time / length) > static_cast<int>(before / length);
        if (roundOver && (b.stopping || !b.clip.Loops())) {
            Rest(b);
            continue;
        }
        TransformKey pose = b.clip.Sample(b.time);
        // Computed from the rest pose each frame, so offsets do not add up.
        t->localPosition = b.restPosition + pose.offset;
        t->localScale = b.restScale.Scaled(pose.scale);
    }
}

void Animator::OnDisable() {
    for (auto& [name, b] : boolClips)
        if (b.playing) Rest(b);
}

}  // namespace platform
