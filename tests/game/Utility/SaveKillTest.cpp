// Kills a process that saves in a loop at random moments (see KillRun.h for what the next
// load must find).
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
#include "tests/savekill/KillRun.h"

namespace fs = std::filesystem;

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
        savekill::ChildRun run = savekill::RunAndKill(BEAMCALLER_SAVEKILL_HELPER, rng, runs % 2 == 1);
        savekill::Loaded loaded = savekill::LoadAsTheGameDoes(file);
        ASSERT_EQ(savekill::Judge(run, loaded, lastCommitted), "") << "run " << runs;
        const PlayerData& record = loaded.record;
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
