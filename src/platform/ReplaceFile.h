// Saving a file whole: a new file is written beside the old one and only then takes its name,
// so nobody ever sees half a file, a failure leaves the old one byte for byte, and two copies
// of the game never save into one folder at the same moment.
#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace platform {

// The longest a save waits for another copy of the game to finish saving.
inline constexpr int kSaveWaitMs = 3000;

// The right to save into one folder, held by one save at a time among all the copies of the
// game. The system gives it back when its holder ends, however it ends, so a save that was
// killed never leaves it taken.
class FolderLock {
public:
    // Takes the lock of `folder`, waiting up to `waitMs` milliseconds for another holder.
    static Result<FolderLock> Take(const std::string& folder, int waitMs = kSaveWaitMs);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // The open folder, for work relative to it.
    int Descriptor() const { return fd_; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Replaces the file `name` of the locked folder with `bytes`. The new file is made beside it,
// written whole with the old file's owner and group (the group alone where only that is
// allowed, the player's own where neither is) and then its mode, flushed to the disk and
// renamed over the old one; a link in its place is replaced, never followed. A file with no
// old one to replace gets the mode the umask gives. The new files that killed saves of `name`
// left behind are removed first, and nothing else: they carry a hidden name of a form no
// player gives a file. An old file the player may not write is refused. Any failure (no space,
// the file-size limit, no permission) removes the new file and leaves the old one as it was.
Result<> ReplaceFile(const FolderLock& folder, const std::string& name, std::string_view bytes);

} // namespace platform
