#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform_clip.h"

namespace platform {

// An animation controller: named triggers start clips (functions that play value animations on the
// object), named flags are kept and read by clips, and a flag can hold a transform clip that plays,
// round and round, on the object while the flag is set.
class Animator : public Component {
public:
    using Clip = std::function<void(Animator&)>;

    void AddTrigger(const std::string& name, Clip clip) { clips[name] = std::move(clip); }
    void SetTrigger(const std::string& name) {
        auto it = clips.find(name);
        if (it != clips.end()) it->second(*this);
        ++triggerCounts[name];
    }
    // Setting a bound flag starts its clip from the object's pose at that moment; clearing it lets the
    // running round finish and puts the object back in that pose.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
    int TriggerCount(const std::string& name) const {
        auto it = triggerCounts.find(name);
        return it == triggerCounts.end() ? 0 : it->second;
    }

    // Plays the clip while the flag is set (a flag already set starts it at once).
    void AddBoolClip(const std::string& flag, TransformClip clip);
    // Whether a flag's clip is moving the object now.
    bool IsPlaying(const std::string& flag) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct BoolClip {
        TransformClip clip;
        bool playing = false;
        bool stopping = false;
        float time = 0;
        Vec3 restPosition;
        Vec3 restScale{1, 1, 1};
    };
    void Begin(BoolClip& b);
    void Rest(BoolClip& b);

    std::map<std::string, Clip> clips;
    std::map<std::string, bool> flags;
    std::map<std::string, int> triggerCounts;
    std::map<std::string, BoolClip> boolClips;
};

}  // namespace platform
