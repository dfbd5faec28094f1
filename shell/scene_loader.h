#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"
#include "platform/core/animator.h"

// Changes scenes behind a transition animation. Kept across scene loads; the first one kept wins.
// Callers start its routines on it, so that a routine outlives the scene change it causes.
class SceneLoader : public platform::Component {
public:
    static inline platform::StaticInstance<SceneLoader> Instance;

    platform::Handle<platform::Animator> animator;
    float transitionTime = 1.0f;

    // Meant to be bound to controls: start the matching routine on this loader.
    void LoadScene(const std::string& name);
    void LoadScene(int index);

    // Trigger "Start", wait transitionTime of game time, then load.
    platform::Routine StartLoadScene(std::string name);
    platform::Routine StartLoadScene(int index);

protected:
    void Awake() override;
};

// Starts the loader's routine on the loader itself, when there is one; false when there is none.
bool StartSceneTransition(platform::Engine& engine, const std::string& name);
bool StartSceneTransition(platform::Engine& engine, int index);
