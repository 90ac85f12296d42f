#pragma once
// An advisory lock on a file beside the save, held while a game uses the data folder: a
// second game on the same folder sees it taken and leaves the folder alone, instead of
// both writing the same files. The lock goes with the process, however it ends.
#include <filesystem>
#include <string>

class DataFolderLock {
public:
    enum class State { held, inUse, unavailable };

    explicit DataFolderLock(const std::filesystem::path& lockFile);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is not held (unavailable: the lock file cannot be opened, as in a folder
    // that cannot be written; the game goes on, its writes fail and say so).
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string error_;
};
