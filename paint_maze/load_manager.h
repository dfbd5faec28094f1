#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// A loading screen with a progress bar and percentage while another scene loads.
class LoadManager : public platform::Component {
public:
    platform::Handle<platform::SceneObject> loadScreen;
    platform::Handle<platform::Slider> slider;
    platform::Handle<platform::SceneObject> mainMenu;
    platform::Handle<platform::Text> progressText;

    void LoadLevel(int sceneIndex);
    platform::Routine LoadAsynchronously(int sceneIndex);

    // The shown progress of a load that reports raw (0..0.9 while loading), and its percentage text.
    static float ShownProgress(float raw);
    static std::string PercentText(float progress);
};
