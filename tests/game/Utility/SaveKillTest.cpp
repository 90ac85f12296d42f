// Kills a process that saves in a loop at random moments: whatever the moment, the next
// load must find a record at least as new as the last one reported written, and no newer
// than the last one handed to the writer. The writer skips records replaced while it was
// busy, so the load must find exactly the last one written or the one it had begun.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "game/Utility/DurableFile.h"
#include "game/Utility/SaveLoadManager.h"

namespace fs = std::filesystem;

namespace {

struct ChildRun {
    int lastAttempt = -1;
    int lastBegun = -1;
    int lastCommit = -1;
    int loadedAtStart = -1;
};

// Starts the helper, lets it run until it has handed over its first record (or, with
// `afterACommit`, until it has finished its first write) plus a random pause, kills it and
// returns what it reported.
ChildRun RunAndKill(const std::string& helper, std::mt19937& rng, bool afterACommit) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(helper.c_str(), helper.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);

    ChildRun run;
    std::string pending;
    // Reads reports until the starting point is reached (or, after the kill, until the end).
    auto consume = [&](bool untilStart) {
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) return;
            pending.append(buf, static_cast<std::size_t>(n));
            std::size_t nl;
            while ((nl = pending.find('\n')) != std::string::npos) {
                std::istringstream line(pending.substr(0, nl));
                pending.erase(0, nl + 1);
                std::string what;
                int value = 0;
                line >> what >> value;
                if (what == "attempt")
                    run.lastAttempt = value;
                else if (what == "begin")
                    run.lastBegun = value;
                else if (what == "commit")
                    run.lastCommit = value;
                else if (what == "loaded")
                    run.loadedAtStart = value;
            }
            if (untilStart && run.lastAttempt >= 0 && (!afterACommit || run.lastCommit >= 0)) return;
        }
    };
    consume(true);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    consume(false);  // the rest of what it wrote before dying
    ::close(out[0]);
    return run;
}

}  // namespace

TEST(SaveKill, KilledWriterNeverLosesACommittedRecord) {
#ifndef BEAMCALLER_SAVEKILL_HELPER
    GTEST_SKIP() << "helper program not built";
#else
    fs::path folder = fs::temp_directory_path() / ("savekill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct EnvGuard {
        std::optional<std::string> previous;
        EnvGuard() {
            if (const char* p = std::getenv("BEAMCALLER_DATA_DIR")) previous = p;
        }
        ~EnvGuard() {
            if (previous)
                ::setenv("BEAMCALLER_DATA_DIR", previous->c_str(), 1);
            else
                ::unsetenv("BEAMCALLER_DATA_DIR");
        }
    } restoreDataDir;
    ::setenv("BEAMCALLER_DATA_DIR", folder.c_str(), 1);  // read by the helper

    std::mt19937 rng(20261229);
    DurableFile file(folder.string() + SaveLoadManager::fileName);
    int lastCommitted = 0;
    auto started = std::chrono::steady_clock::now();
    int runs = 0;
    int commits = 0;  // runs killed after at least one write of their own
    for (; runs < 400 && std::chrono::steady_clock::now() - started < std::chrono::seconds(40); ++runs) {
        // Every other run is killed only after a write of its own, however slow the machine.
        ChildRun run = RunAndKill(BEAMCALLER_SAVEKILL_HELPER, rng, runs % 2 == 1);
        ASSERT_GE(run.lastAttempt, 0) << "the helper never started a write";
        ASSERT_EQ(run.loadedAtStart, lastCommitted) << "run " << runs << " started from an older record";

        PlayerData record;
        PlayerData backup;
        auto result = file.Load([&](const std::vector<std::uint8_t>& bytes, DurableFile::Source which) {
            return SaveLoadManager::DecodeFile(bytes, which == DurableFile::Source::backup ? backup : record);
        });
        ASSERT_TRUE(result.problems.empty()) << "run " << runs << ": " << result.problems.front();
        // Only a kill before the very first commit may leave no file at all.
        if (result.source == DurableFile::Source::none)
            ASSERT_TRUE(lastCommitted == 0 && run.lastCommit < 0) << "run " << runs << ": the save is gone";
        else
            ASSERT_EQ(result.source, DurableFile::Source::primary) << "run " << runs;
        ASSERT_GE(record.playerLevel, run.lastCommit) << "run " << runs;
        ASSERT_LE(record.playerLevel, run.lastAttempt) << "run " << runs;
        const int floor = std::max(run.lastCommit, run.loadedAtStart);
        ASSERT_TRUE(record.playerLevel == floor || record.playerLevel == run.lastBegun)
            << "run " << runs << ": loaded " << record.playerLevel << ", last written " << floor
            << ", last begun " << run.lastBegun;
        commits += run.lastCommit > run.loadedAtStart;
        lastCommitted = record.playerLevel;
    }
    EXPECT_GE(runs, 100);
    EXPECT_GE(commits, runs / 2) << "kills after a finished write must be tested";
    RecordProperty("killsAfterAWrite", commits);
    RecordProperty("runs", runs);
    for (auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    fs::remove_all(folder);
#endif
}
