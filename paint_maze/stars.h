#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"

// The stars of the completed panel, awarded one by one.
class Stars : public platform::Component {
public:
    static inline platform::StaticInstance<Stars> Instance;

    std::vector<platform::Handle<platform::SceneObject>> stars;
    platform::Handle<platform::SceneObject> starBg;

    // Shows the backdrop, then num stars 0.5 s apart.
    platform::Routine GiveStar(int num);

protected:
    void Awake() override;
    void Start() override;
};
