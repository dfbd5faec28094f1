/*
 * Returns the stored manager while it lives; otherwise searches the engine and remembers what it
 * finds.
 */
#include "code_breaking/master_manager.h"

#include "platform/core/engine.h"

MasterManager* MasterManager::GetInstance(platform::Engine& engine) {
    if (!Instance.Get(engine)) {
        if (MasterManager* found = engine.FindObjectOfType<MasterManager>()) Instance.Replace(found);
        else Instance.Clear(engine);
    }
    return Instance.Get(engine);
}
