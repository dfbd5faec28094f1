#include "code_breaking/master_manager.h"

#include "platform/core/engine.h"

MasterManager* MasterManager::GetInstance() {
    if (!Instance) {
        if (MasterManager* found = platform::FindObjectOfType<MasterManager>()) Instance.Replace(found);
        else Instance.Clear();
    }
    return Instance.Get();
}
