/*
 * Takes an exclusive flock on the lock file in the constructor and holds it through the open
 * descriptor until the destructor closes it. The outcome is left in state_ and error_ instead of
 * being thrown, so the caller must check state().
 */
#include "game/Utility/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::DataFolderLock(const std::filesystem::path& lockFile) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A read-only folder still holds the lock file of an earlier start.
    if (fd_ < 0 && (errno == EROFS || errno == EACCES))
        fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        error_ = "cannot open " + lockFile.string() + ": " + std::strerror(errno);
        return;
    }
    int rc;
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the other
    // holder.
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::inUse;
        error_ = "the data folder " + lockFile.parent_path().string() + " is in use by another game";
    } else {
        error_ = "cannot lock " + lockFile.string() + ": " + std::strerror(errno);
    }
    ::close(fd_);
    // Tells the destructor that there is nothing left to close.
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
