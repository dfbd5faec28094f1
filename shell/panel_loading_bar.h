#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/graphics.h"

// The loading bar of the first menu visit of a launch: a fixed-length show from 1% to 100%.
// Later visits remove it at once.
class PanelLoadingBar : public platform::Component {
public:
    platform::Handle<platform::Image> imgFill;
    platform::Handle<platform::Text> txtFillPercent;
    // Set once the bar of this launch has run to its end; lives for the process.
    static inline bool isGameLoaded = false;
    float fillValue = 0;

    platform::Routine StartLoading();
    platform::Routine OnLoadingComplete();

protected:
    void Awake() override;
};
