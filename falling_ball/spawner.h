#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"

namespace Plummet {

// Makes the bars: each new one 1.5 units below the last it made, at a random horizontal place,
// from a random one of its templates.
class Spawner : public platform::Component {
public:
    static inline platform::StaticInstance<Spawner> Instance;

    float timer = 0;
    float destroyTimer = 0;
    float delaytimer = 1;
    std::vector<platform::Prefab> bars;
    std::vector<platform::Handle<platform::SceneObject>> list;

    void Spawn();
    void POPList() {}

    // The height of the last bar made.
    float LastHeight() const { return yPos; }

protected:
    void Start() override;

private:
    float yPos = -4;
};

}  // namespace Plummet
