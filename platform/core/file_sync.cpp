/*
 * Makes written files last, by syncing their folder on a desktop or by calling the page's hook in
 * the browser.
 */
#include "platform/core/file_sync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

void SyncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;  // the page's storage is written back by PersistWrittenFiles
#else
    // An empty path, such as the parent of a bare file name, means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

void PersistWrittenFiles() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module['pastimePersist']) Module['pastimePersist'](); });
#endif
}

}  // namespace platform
