/*
 * Drives a SaveWriter against a fake disk to pin down which snapshots reach it, in what order, and
 * how failures come back. Submit hands over bytes and returns a running number, the write function
 * runs on the writer's thread, and Flush is called before results are read. Tests that need a busy
 * disk close the gate, wait for a write to arrive there and then submit more, so the outcome does
 * not depend on thread timing.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Utility/SaveWriter.h"
#include "tests/game/Utility/WriteGate.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// A disk whose writes can be held at a gate, recording what reached it in order.
class GatedDisk : public WriteGate {
public:
    SaveWriter::WriteFn Writer() {
        return [this](std::uint64_t, std::span<const std::uint8_t> bytes, std::string& error) {
            Pass();
            // Taken after the gate and not before it, so Written can still be called while a write
            // is held.
            std::lock_guard lock(mutex_);
            std::string text(bytes.begin(), bytes.end());
            if (text == "throw") throw std::runtime_error("device gone");
            // Matches text that begins with "bad". A refused write returns false with its reason
            // in error, while "throw" leaves by exception; neither is recorded in written_.
            if (text.rfind("bad", 0) == 0) {
                error = "disk full";
                return false;
            }
            written_.push_back(text);
            return true;
        };
    }
    std::vector<std::string> Written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> written_;
};

TEST(SaveWriter, SnapshotsHandedOverDuringAWriteCoalesceToTheNewest) {
    GatedDisk disk;
    SaveWriter writer(disk.Writer());
    disk.Close();
    EXPECT_EQ(writer.Submit(Bytes("a")), 1u);
    // Without this wait "b" could replace "a" before its write began, and "a" would be missing
    // from the result.
    disk.WaitUntilStarted(1);
    // Submit returns at once although the disk is held.
    writer.Submit(Bytes("b"));
    writer.Submit(Bytes("c"));
    EXPECT_EQ(writer.Submit(Bytes("d")), 4u);
    EXPECT_EQ(writer.Committed(), 0u);
    disk.Open();
    writer.Flush();
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"a", "d"}));
    // The number of the newest snapshot on disk, not a count of writes: two writes took place, yet
    // this is 4.
    EXPECT_EQ(writer.Committed(), 4u);
    EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST(SaveWriter, DestructionWritesTheSnapshotStillWaiting) {
    GatedDisk disk;
    {
        SaveWriter writer(disk.Writer());
        disk.Close();
        writer.Submit(Bytes("old"));
        disk.WaitUntilStarted(1);
        writer.Submit(Bytes("newer"));
        writer.Submit(Bytes("newest"));
        // The gate has to open before the scope ends, since the held write could not finish during
        // destruction otherwise.
        disk.Open();
    }
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"old", "newest"}));
}

TEST(SaveWriter, FailuresAreHandedBackAndTheNextSnapshotStillGoesOut) {
    GatedDisk disk;
    SaveWriter writer(disk.Writer());
    writer.Submit(Bytes("bad"));
    // Flushing here gets "bad" tried by itself; submitted back to back, "throw" might take its
    // place and leave one failure.
    writer.Flush();
    writer.Submit(Bytes("throw"));
    writer.Flush();
    EXPECT_EQ(writer.Committed(), 0u);
    std::vector<SaveWriter::Failure> failures = writer.TakeFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].number, 1u);
    EXPECT_EQ(failures[0].error, "disk full");
    EXPECT_EQ(failures[1].number, 2u);
    EXPECT_EQ(failures[1].error, "device gone");
    EXPECT_TRUE(writer.TakeFailures().empty()) << "each failure is handed back once";

    writer.Submit(Bytes("good"));
    writer.Flush();
    // Failed snapshots use up their numbers, so the first success after two failures is 3.
    EXPECT_EQ(writer.Committed(), 3u);
    EXPECT_EQ(disk.Written(), std::vector<std::string>{"good"});
    EXPECT_TRUE(writer.TakeFailures().empty());
}

}  // namespace
