#pragma once
// Puts save snapshots on disk from a thread of its own, so a slow disk never holds up a
// frame. Only the newest snapshot matters: one handed over while another is being written
// replaces any that is still waiting, so at most one write runs and at most one waits.
// The disk is touched only by the writer thread, never with the lock held.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

class SaveWriter {
public:
    // Puts one snapshot on disk; false with `error` when the files were left as they were.
    // `number` is the snapshot's number as returned by Submit.
    using WriteFn =
        std::function<bool(std::uint64_t number, std::span<const std::uint8_t> bytes, std::string& error)>;

    struct Failure {
        std::uint64_t number = 0;
        std::string error;
    };

    explicit SaveWriter(WriteFn write);
    // Writes what is still waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands a snapshot over and returns at once. Numbers count up from 1.
    std::uint64_t Submit(std::vector<std::uint8_t> bytes);
    // Waits until every snapshot handed over so far was written, replaced or has failed.
    void Flush();
    // The failures since the last call, oldest first; the writer itself logs nothing.
    std::vector<Failure> TakeFailures();
    // A snapshot is being written or waits to be.
    bool Busy() const;
    // The newest snapshot that reached the disk, 0 when none did.
    std::uint64_t Committed() const;

private:
    void Run();

    WriteFn write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the writer: work or stop
    std::condition_variable idle_;  // flushers: the last snapshot is done
    std::optional<std::vector<std::uint8_t>> pending_;
    std::uint64_t submitted_ = 0;  // number of the newest snapshot handed over
    std::uint64_t pendingNumber_ = 0;
    std::uint64_t done_ = 0;  // newest number written, replaced or failed
    std::uint64_t committed_ = 0;
    bool stop_ = false;
    std::vector<Failure> failures_;
    std::thread thread_;  // last, so it starts after everything it reads
};
