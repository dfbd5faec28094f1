#pragma once

#include <filesystem>

namespace platform {

// Forces a folder's entries (a file just renamed into it) to the disk; where the folder cannot be
// synced (some file systems) the rename stands as it is.
void SyncFolder(const std::filesystem::path& folder);

// Makes the files written so far outlast the page where the file system is kept in the browser's
// storage (asks the page to write it back); on a desktop a renamed file is already stored.
void PersistWrittenFiles();

}  // namespace platform
