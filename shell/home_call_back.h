#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

// A home button: back to the menu (scene number 0) through the scene loader, or at once without one.
class HomeCallBack : public platform::Component {
public:
    platform::Handle<platform::Button> btnHome;

    // The one handler all home buttons share; the transition grows out of `from` when it is given.
    static void HomeClick(platform::Engine& engine, platform::RectTransform* from = nullptr);

protected:
    void Start() override;
};
