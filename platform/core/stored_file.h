#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// How the app keeps a file of its own in the data folder (the settings, and any later file kept the
// same way): read with a bound, set aside when it cannot be used, written atomically, one writer
// at a time. Every failure comes back as a one-line reason; nothing here throws.
class StoredFile {
public:
    enum class ReadStatus {
        Read,      // `text` holds the whole file
        Missing,   // nothing is there
        Folder,    // a folder stands where the file belongs: set it aside
        TooLarge,  // past the bound, or too large to hold in memory: set it aside
        Failed,    // it could not be read (permissions, a device error): leave it alone
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
        std::string reason;
    };

    // How many set-aside copies may pile up (".corrupt" and ".corrupt.1" to ".corrupt.999").
    static constexpr int kMaxSetAside = 1000;

    explicit StoredFile(std::filesystem::path path) : path(std::move(path)) {}
    const std::filesystem::path& Path() const { return path; }

    // Reads at most `maxBytes`; a longer file is TooLarge, and so is one whose text cannot be held.
    ReadResult Read(size_t maxBytes) const;

    // Moves the file (or a folder in its place) to the first free ".corrupt", ".corrupt.N" beside it.
    // Returns the new path, or empty with `reason` set.
    std::filesystem::path SetAside(std::string& reason) const;

    // Writes `text` to a temporary file beside the real one, forces it to the disk and renames it
    // over the file, so a crash leaves the old file or the new one whole. A symlinked file is written
    // at its target, and a folder at the temporary path is moved aside first. Empty on success,
    // else the reason.
    std::string Write(const std::string& text) const;

    // The file a Write would replace: the symlink's target when the path is one.
    std::filesystem::path WriteTarget() const;
    std::filesystem::path TemporaryPath() const;

private:
    std::filesystem::path path;
};

// An advisory lock on the data folder, held while a copy of the app re-reads, merges and writes its
// files, so two copies on one folder take turns and neither writes over the other's progress
// unseen. Waits for the other copy (it holds the lock for one write, not for its run). Where locks
// are not available (the browser, a file system without them) it holds nothing and says so.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd >= 0; }

    static constexpr const char* kFileName = ".lock";

private:
    int fd = -1;
};

// Writes a file the player named (a screenshot) where it stands, a device included, and makes sure
// every byte got there: empty on success, else the reason.
std::string WriteFileInPlace(const std::filesystem::path& path, const std::string& bytes);

// Tells the player about a stored file that could not be used or written: a line in the log and,
// in the browser, the same line shown on the page.
void ReportStorage(const std::string& line);

}  // namespace platform
