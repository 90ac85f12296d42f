#pragma once
// A process that saves in a loop, killed at a random moment, and what the next load must
// find: a record at least as new as the last one reported written and no newer than the
// last one handed to the writer. The writer skips records replaced while it was busy, so
// the load must find exactly the last one written or the one it had begun. Shared by the
// kill test and the torture run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/Utility/DurableFile.h"
#include "game/Utility/SaveLoadManager.h"

namespace savekill {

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
    if (::pipe(out) != 0) return {};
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

struct Loaded {
    DurableFile::LoadResult result;
    PlayerData record;
};

// Loads the save of the folder as the game does.
inline Loaded LoadAsTheGameDoes(const DurableFile& file) {
    Loaded out;
    PlayerData fromFile, fromBackup;
    out.result = file.Load([&](const std::vector<std::uint8_t>& bytes, DurableFile::Source which) {
        return SaveLoadManager::DecodeFile(bytes,
                                           which == DurableFile::Source::backup ? fromBackup : fromFile);
    });
    if (out.result.source == DurableFile::Source::primary) out.record = fromFile;
    if (out.result.source == DurableFile::Source::backup) out.record = fromBackup;
    return out;
}

// Empty when the load after the kill kept every committed record, else what was lost.
// `lastCommitted` is the level the previous run left on disk.
inline std::string Judge(const ChildRun& run, const Loaded& loaded, int lastCommitted) {
    if (run.lastAttempt < 0) return "the helper never started a write";
    if (run.loadedAtStart != lastCommitted)
        return "started from " + std::to_string(run.loadedAtStart) + ", not " + std::to_string(lastCommitted);
    if (!loaded.result.problems.empty()) return loaded.result.problems.front();
    if (loaded.result.source == DurableFile::Source::none)
        return lastCommitted == 0 && run.lastCommit < 0 ? "" : "the save is gone";
    if (loaded.result.source != DurableFile::Source::primary) return "the backup was loaded";
    const int level = loaded.record.playerLevel;
    const int floor = std::max(run.lastCommit, run.loadedAtStart);
    if (level < run.lastCommit || level > run.lastAttempt || (level != floor && level != run.lastBegun))
        return "loaded " + std::to_string(level) + ", last written " + std::to_string(floor) +
               ", last begun " + std::to_string(run.lastBegun);
    return "";
}

}  // namespace savekill
