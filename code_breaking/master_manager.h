#pragma once

#include <memory>

#include "code_breaking/so_prefabs.h"
#include "platform/core/component.h"
#include "platform/core/static_instance.h"

// Gives the puzzle access to its template record. Found on demand, never self-registered.
class MasterManager : public platform::Component {
public:
    static inline platform::StaticInstance<MasterManager> Instance;
    std::shared_ptr<SO_Prefabs> soPrefabs;

    // The live manager, looked up among the active ones when the stored one is gone; none if there is none.
    static MasterManager* GetInstance(platform::Engine& engine);
};
