#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/component.h"

namespace platform {

// An animation controller: named triggers start clips (functions that play value animations on the
// object), named flags are kept and read by clips.
class Animator : public Component {
public:
    using Clip = std::function<void(Animator&)>;

    void AddTrigger(const std::string& name, Clip clip) { clips[name] = std::move(clip); }
    void SetTrigger(const std::string& name) {
        auto it = clips.find(name);
        if (it != clips.end()) it->second(*this);
        ++triggerCounts[name];
    }
    void SetBool(const std::string& name, bool value) { flags[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
    int TriggerCount(const std::string& name) const {
        auto it = triggerCounts.find(name);
        return it == triggerCounts.end() ? 0 : it->second;
    }

private:
    std::map<std::string, Clip> clips;
    std::map<std::string, bool> flags;
    std::map<std::string, int> triggerCounts;
};

}  // namespace platform
