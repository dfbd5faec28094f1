#pragma once

namespace platform {

// Makes the files written so far outlast the page where the file system is kept in the browser's
// storage (asks the page to write it back); on a desktop a renamed file is already stored.
void PersistWrittenFiles();

}  // namespace platform
