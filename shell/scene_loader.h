#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"
#include "platform/core/animator.h"
#include "platform/ui/rect_transform.h"

// Changes scenes behind a transition animation. Kept across scene loads; the first one kept wins.
// Callers start its routines on it, so that a routine outlives the scene change it causes.
class SceneLoader : public platform::Component {
public:
    static inline platform::StaticInstance<SceneLoader> Instance;

    platform::Handle<platform::Animator> animator;
    float transitionTime = 1.0f;

    // What the transition animation shows, set as each start triggers it: the control it grows out of
    // (a game's card, the home button; none: the middle of the screen) and where it leads, by name or,
    // with an empty name, by scene number.
    platform::Handle<platform::RectTransform> origin;
    std::string destinationName;
    int destinationIndex = 0;

    // Meant to be bound to controls: start the matching routine on this loader.
    void LoadScene(const std::string& name);
    void LoadScene(int index);

    // Trigger "Start", wait transitionTime of game time, then load.
    platform::Routine StartLoadScene(std::string name);
    platform::Routine StartLoadScene(int index);

protected:
    void Awake() override;
};

// Starts the loader's routine on the loader itself, when there is one; false when there is none. The
// transition grows out of `from` when it is given.
bool StartSceneTransition(platform::Engine& engine, const std::string& name, platform::RectTransform* from = nullptr);
bool StartSceneTransition(platform::Engine& engine, int index, platform::RectTransform* from = nullptr);
