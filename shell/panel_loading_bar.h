#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/graphics.h"

// The loading bar of the first menu visit of a launch: a fixed-length show from 1% to 100%.
// Later visits remove it at once.
class PanelLoadingBar : public platform::Component {
public:
    platform::Handle<platform::Image> imgFill;
    platform::Handle<platform::Text> txtFillPercent;
    // What lasts one launch of the app: held by the launch's engine.
    struct Launch {
        bool isGameLoaded = false;  // the bar of this launch has run to its end
    };
    static Launch& ThisLaunch(platform::Engine& engine) { return engine.Extension<Launch>(); }
    float fillValue = 0;

    platform::Routine StartLoading();
    platform::Routine OnLoadingComplete();

protected:
    void Awake() override;
};
