#include "game/Utility/SaveWriter.h"

#include <exception>
#include <utility>

// A browser without threads writes each snapshot as it is handed over.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define BEAMCALLER_SAVE_INLINE 1
#endif

#ifdef BEAMCALLER_SAVE_INLINE
SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}
#else
SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)), thread_([this] { Run(); }) {}
#endif

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t SaveWriter::Submit(std::vector<std::uint8_t> bytes) {
    std::uint64_t number;
    {
        std::lock_guard lock(mutex_);
        number = ++submitted_;
        // A snapshot still waiting is older than this one and never needs writing.
        pending_ = std::move(bytes);
        pendingNumber_ = number;
    }
#ifdef BEAMCALLER_SAVE_INLINE
    {
        std::lock_guard lock(mutex_);
        stop_ = true;  // Run returns once nothing waits
    }
    Run();
    {
        std::lock_guard lock(mutex_);
        stop_ = false;
    }
#else
    wake_.notify_one();
#endif
    return number;
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return done_ >= submitted_; });
}

std::vector<SaveWriter::Failure> SaveWriter::TakeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return done_ < submitted_;
}

std::uint64_t SaveWriter::Committed() const {
    std::lock_guard lock(mutex_);
    return committed_;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || pending_.has_value(); });
        if (!pending_) return;  // stopping with nothing left to write
        std::vector<std::uint8_t> bytes = std::move(*pending_);
        pending_.reset();
        const std::uint64_t number = pendingNumber_;
        lock.unlock();

        std::string error;
        bool ok = false;
        try {
            ok = write_ && write_(number, bytes, error);
            if (!ok && error.empty()) error = write_ ? "the write failed" : "no file writer";
        } catch (const std::exception& e) {
            error = e.what();
        }

        lock.lock();
        if (ok)
            committed_ = number;
        else
            failures_.push_back({number, std::move(error)});
        // Snapshots replaced while this one was written are done too, unless a newer one waits.
        done_ = pending_ ? pendingNumber_ - 1 : submitted_;
        if (done_ >= submitted_) idle_.notify_all();
    }
}
