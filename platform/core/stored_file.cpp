#include "platform/core/stored_file.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/file_sync.h"
#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Writes all bytes and forces them to the disk, so a crash before the rename leaves the old file whole.
std::string WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string reason = n < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            return reason;
        }
        written += static_cast<size_t>(n);
    }
    // A device (a screenshot to /dev/full) cannot be synced; its writes have already said how they went.
    std::string reason = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? "" : std::strerror(errno);
    if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
    return reason;
}

// O_NOFOLLOW: a symlink planted at the temporary path is not written through.
std::string WriteDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return std::strerror(errno);
    return WriteAll(fd, text);
}

// Reads the rest of the open file into result.text, at most maxBytes of it, and says how it went.
void ReadBounded(int fd, size_t maxBytes, StoredFile::ReadResult& result) {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.reason = std::strerror(errno);
            return;
        }
        // The file may grow while it is read: the bound holds for what is read, not what was stat'ed.
        if (result.text.size() + static_cast<size_t>(n) > maxBytes) {
            result.text.clear();
            result.status = StoredFile::ReadStatus::TooLarge;
            result.reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
            return;
        }
        result.text.append(buffer, static_cast<size_t>(n));
    }
    result.status = StoredFile::ReadStatus::Read;
}

}  // namespace

StoredFile::ReadResult StoredFile::Read(size_t maxBytes) const {
    ReadResult result;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        // A dangling symlink is no file yet; anything else missing is plainly missing.
        result.status = ReadStatus::Missing;
        return result;
    }
    if (fs::is_directory(status)) {
        result.status = ReadStatus::Folder;
        result.reason = "it is a folder";
        return result;
    }
    result.status = ReadStatus::Failed;
    if (!fs::is_regular_file(status)) {
        result.reason = "it is not a regular file";
        return result;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.reason = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size >= 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        result.reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
#if __cpp_exceptions
    try {
        ReadBounded(fd, maxBytes, result);
    } catch (const std::bad_alloc&) {
        result.text = std::string();
        result.status = ReadStatus::TooLarge;
        result.reason = "there is not enough memory to read it";
    }
#else
    // Built without exceptions (the browser's build), a failed allocation ends the run as any other
    // would; the bound keeps what is read small.
    ReadBounded(fd, maxBytes, result);
#endif
    ::close(fd);
    return result;
}

fs::path StoredFile::SetAside(std::string& reason) const {
    std::error_code error;
    for (int n = 0; n < kMaxSetAside; ++n) {
        fs::path candidate = path;
        candidate += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (fs::exists(fs::symlink_status(candidate, error))) continue;
        fs::rename(path, candidate, error);
        if (error) {
            reason = error.message();
            return {};
        }
        SyncFolder(path.parent_path());
        PersistWrittenFiles();
        return candidate;
    }
    reason = std::to_string(kMaxSetAside) + " earlier ones are there";
    return {};
}

fs::path StoredFile::WriteTarget() const {
    std::error_code error;
    fs::path target = path;
    // Follow a chain of links by hand (a bounded number): the target may not exist yet.
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(target, error)); ++hop) {
        fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

fs::path StoredFile::TemporaryPath() const {
    fs::path temporary = WriteTarget();
    temporary += ".tmp";
    return temporary;
}

std::string StoredFile::Write(const std::string& text) const {
    const fs::path target = WriteTarget();
    const fs::path temporary = TemporaryPath();
    std::error_code error;
    const fs::file_status there = fs::symlink_status(temporary, error);
    if (fs::exists(there) && !fs::is_regular_file(there)) {
        // Only a leftover of ours belongs at the temporary path: anything else is kept, aside.
        std::string reason;
        const fs::path aside = StoredFile(temporary).SetAside(reason);
        if (aside.empty()) return "cannot move " + temporary.string() + " out of the way (" + reason + ")";
        ReportStorage("Moved " + temporary.string() + ", which was in the way of saving, to " + aside.string());
    }
    std::string reason = WriteDurably(temporary, text);
    if (reason.empty()) {
        fs::rename(temporary, target, error);
        if (error) reason = error.message();
    }
    if (!reason.empty()) {
        fs::remove(temporary, error);
        return reason;
    }
    // The rename lives in the folder: synced too, the new file survives a power cut.
    SyncFolder(target.parent_path());
    PersistWrittenFiles();
    return "";
}

std::string WriteFileInPlace(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    return WriteAll(fd, bytes);
}

FolderLock::FolderLock(const fs::path& folder) {
#ifndef __EMSCRIPTEN__
    fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return;
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        fd = -1;
        return;
    }
#else
    (void)folder;  // one page's tabs take turns through the page's own lock (web/stored_files.js)
#endif
}

FolderLock::~FolderLock() {
    if (fd >= 0) ::close(fd);  // closing releases the lock
}

#ifdef __EMSCRIPTEN__
EM_JS(void, ShowStorageNotice, (const char* line), {
    if (Module['pastimeNotice']) Module['pastimeNotice'](UTF8ToString(line));
});
#endif

void ReportStorage(const std::string& line) {
#ifdef __EMSCRIPTEN__
    ShowStorageNotice(line.c_str());  // the page logs it too
#else
    Log::Write(line);
#endif
}

}  // namespace platform
