#include "platform/core/file_sync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

void PersistWrittenFiles() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.pastimePersist) Module.pastimePersist(); });
#endif
}

}  // namespace platform
