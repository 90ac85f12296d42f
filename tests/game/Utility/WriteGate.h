#pragma once
// A gate a test holds a save's writes at, to see what goes on while the disk is busy: each
// write that reaches it counts as begun and waits while the gate is closed.
#include <condition_variable>
#include <mutex>

class WriteGate {
public:
    // Called by the write, on the writer's thread.
    void Pass() {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    void Close() { Set(false); }
    void Open() { Set(true); }
    void WaitUntilStarted(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= n; });
    }
    int Started() {
        std::lock_guard lock(mutex_);
        return started_;
    }

private:
    void Set(bool open) {
        {
            std::lock_guard lock(mutex_);
            open_ = open;
        }
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int started_ = 0;
};
