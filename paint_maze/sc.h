#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"

// A flourish over the maze: copies of an object appear on the tile positions one after another.
class Sc : public platform::Component {
public:
    static inline platform::StaticInstance<Sc> instance;

    std::vector<platform::Vec3> groundPieces;
    platform::Prefab prefabs;

    void Fill();
    platform::Routine Wait();

protected:
    void Start() override;
};
