#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

// Keeps an object hidden for as long as a condition holds, such as the top bar's home button while
// a game-over sheet that carries its own home button is up, so that the screen never shows two.
class HideWhile : public platform::Component {
public:
    platform::Handle<platform::SceneObject> target;
    std::function<bool()> condition;

protected:
    void LateUpdate() override;
};
