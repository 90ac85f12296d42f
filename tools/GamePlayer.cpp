/*
 * Plays the real game without a window, one forked process per run, and collects when each
 * milestone was reached. PlayGameRuns keeps a limited number of children going and polls their
 * pipes. In each child MilestoneWatch looks at the save record as the session plays, and new
 * points go up the pipe as text lines, closed by "end". A run counts only when that line arrived
 * and the child exited with 0; the first failure ends the whole batch with an exception. Clock,
 * configuration and save manager are process-wide, so each child can set them without touching the
 * parent or other runs.
 */
#include "tools/GamePlayer.h"

#include <date/date.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/services/UtcClock.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Scene/HeadlessSession.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"
#include "game/Utility/Time/TimeKeeper.h"

namespace tools {

namespace fs = std::filesystem;
using Category = EquippableDataSO::EquippableCategory;

namespace {

// Watches the live record after every frame and notes each milestone once, when first seen.
class MilestoneWatch {
public:
    // Only appended to, since PlayInChild remembers by position how many it has sent.
    std::vector<RunPoint> points;

    // False once every object is unlocked: the run is over, as the model's is.
    bool Look(float time) {
        GameDesignSO* config = GameDesign::Config();
        SaveLoadManager* saves = SaveLoadManager::Instance();
        // Without a configuration or save manager yet, the run goes on and started_ stays false,
        // so the first look at a real record still counts as time 0.
        if (!config || !saves) return true;
        const PlayerData& record = saves->GetPlayerData();
        // What a new player starts with counts at time 0, as in the model.
        if (!started_) time = 0;
        started_ = true;

        // Flags already set survive the resize, so a later look does not report an object twice.
        objectsSeen_.resize(config->objects.size(), false);
        int unlocked = 0;
        for (std::size_t i = 0; i < config->objects.size(); ++i) {
            const EnemyDataSO* object = config->objects[i];
            if (!object || !record.unlockedObjects.ContainsKey(object->GetSave())) continue;
            ++unlocked;
            if (objectsSeen_[i]) continue;
            objectsSeen_[i] = true;
            points.push_back({EventType::creatureUnlocked, time, object->enemyName});
        }
        // level_ is the next level to note. A jump from level 2 to 5 gives three points with the
        // same time.
        for (; level_ <= record.playerLevel; ++level_)
            points.push_back({EventType::playerLevel, time, LevelLabel(level_)});
        Grades(*config, record, Category::fishingRod, EventType::beamUnlocked, time);
        Grades(*config, record, Category::costume, EventType::costumeUnlocked, time);
        return unlocked < static_cast<int>(config->objects.size());
    }

private:
    // A grade is won when the player first owns an equippable of it, from a box or a combine.
    void Grades(const GameDesignSO& config, const PlayerData& record, Category category, EventType type,
                float time) {
        const auto* list = config.equippables.TryGet(category);
        const auto* owned = record.unlockedEquippables.TryGet(category);
        if (!list || !owned) return;
        // One set per category, so a beam grade and a costume grade of the same name both count,
        // while two equippables of one grade give a single point.
        std::set<std::string>& seen = grades_[category];
        for (const EquippableDataSO* item : *list) {
            if (!item || !item->equippableGrade) continue;
            const auto* save = owned->TryGet(item->GetSave());
            // An entry with amount 0 does not count as owned.
            if (!save || save->amount <= 0) continue;
            if (seen.insert(item->equippableGrade->gradeName).second)
                points.push_back({type, time, item->equippableGrade->gradeName});
        }
    }

    bool started_ = false;
    int level_ = 0;
    std::vector<bool> objectsSeen_;
    std::map<Category, std::set<std::string>> grades_;
};

// One line per point: type number, time and label between tabs. Tabs and line breaks in the label
// become blanks, as they would split the line in the wrong place.
std::string PointLine(const RunPoint& p) {
    std::string label = p.label;
    for (char& c : label)
        if (c == '\t' || c == '\n') c = ' ';
    return fmt::format("{}\t{}\t{}\n", static_cast<int>(p.type), p.time, label);
}

// The reverse of PointLine. Both tabs must be there, the type must lie in 0 to 3 and the number
// must fill the whole time field; otherwise it returns false, and `p` may be partly filled.
bool ParsePointLine(const std::string& line, RunPoint& p) {
    const auto a = line.find('\t');
    const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) return false;
    int type = -1;
    if (std::from_chars(line.data(), line.data() + a, type).ec != std::errc{} || type < 0 || type > 3)
        return false;
    const char* end = line.data() + b;
    auto [ptr, ec] = std::from_chars(line.data() + a + 1, end, p.time);
    if (ec != std::errc{} || ptr != end) return false;
    p.type = static_cast<EventType>(type);
    p.label = line.substr(b + 1);
    return true;
}

// For the child only. A pipe may take just part of the text, so it goes on from where the last
// write stopped and retries after an interrupting signal.
void WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // _exit skips exit handlers and stdio buffers, which the child holds as copies of the
        // parent's.
        if (n <= 0) ::_exit(3);
        done += static_cast<std::size_t>(n);
    }
}

fs::path ScratchBase() {
    std::error_code ec;
    // A memory-backed folder keeps the saves of every frame off the disk.
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

// In the child: one new player, its points written to `fd`. Never returns.
[[noreturn]] void PlayInChild(const GamePlayerOptions& options, int index, int fd) {
    std::string dir = (ScratchBase() / "beamcaller-sim-XXXXXX").string();
    // Codes 3 (failed write) and 4 (no scratch folder) show up in the parent's message as "exited
    // with 3" or "exited with 4".
    if (!::mkdtemp(dir.data())) ::_exit(4);
    ::setenv("BEAMCALLER_DATA_DIR", dir.c_str(), 1);
    // The game's log goes with the run's scratch folder; a failure says where to replay it.
    if (int devnull = ::open("/dev/null", O_WRONLY); devnull >= 0) {
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        ::close(devnull);
    }
    // The same calendar in every run, at noon, so no run crosses a day by chance.
    engine::UtcClock::Set([] {
        return std::chrono::system_clock::time_point(date::sys_days{date::year{2024} / 1 / 1} +
                                                     std::chrono::hours{12});
    });
    TimeKeeper::deviceTimeZone = [] { return std::string("UTC"); };
    // The scene publishes the design data it loads itself.
    GameDesign::SetConfig(nullptr);
    // The fork copied whatever the parent had published, so both globals are emptied before the
    // session starts.
    ScriptableSaveManager::instance = nullptr;

    HeadlessSessionOptions session;
    session.scene.contentDir = options.contentDir;
    session.scene.autoplay = true;
    session.scene.tutorial = true;
    session.scene.headless = true;
    session.seconds = options.minutes * 60.0;
    session.seed = GameRunSeed(options.seed, index);
    MilestoneWatch watch;
    std::size_t sent = 0;
    RunHeadlessSession(session, [&](double played) {
        const bool more = watch.Look(static_cast<float>(played));
        // Everything new since the last call goes out together, and nothing is written when
        // nothing happened.
        std::string batch;
        for (; sent < watch.points.size(); ++sent) batch += PointLine(watch.points[sent]);
        if (!batch.empty()) WriteAll(fd, batch);
        return more;
    });
    // Sent only once the session has returned, so a child that leaves early, even with code 0, is
    // not taken for a complete run.
    WriteAll(fd, "end\n");
    ::close(fd);
    std::error_code ec;
    // _exit runs no destructors, so the scratch folder has to be removed by hand before it.
    fs::remove_all(dir, ec);
    ::_exit(0);
}

// The parent's view of one running child. `index` is the run's number, used for its seed, `slot`
// its place in the results, and `pending` the bytes received after the last whole line.
struct Child {
    pid_t pid = -1;
    int fd = -1;
    int index = 0;
    std::size_t slot = 0;
    std::string pending;
    bool ended = false;
};

}  // namespace

// Depends only on the base seed and the run's number, so thread count and order do not matter and
// a single run can be replayed: seed 100, index 3 gives 103.
std::uint64_t GameRunSeed(std::uint64_t seed, int index) {
    return seed + static_cast<std::uint64_t>(index);
}

// The records come back in the order of `indices`, whichever child finishes first. `progress` is
// given the number of children ended so far, failed ones included.
std::vector<RunRecord> PlayGameRuns(const GamePlayerOptions& options, const std::vector<int>& indices,
                                    const std::function<void(int finished)>& progress) {
    std::vector<RunRecord> records(indices.size());
    // Zero or a negative count means one child at a time.
    const std::size_t limit = static_cast<std::size_t>(std::max(options.threads, 1));
    std::vector<Child> children;
    std::size_t next = 0;
    int finished = 0;
    std::string failure;

    // Called once a child's pipe has ended. waitpid blocks until the process is gone, and only the
    // first failure is kept for the message.
    const auto reap = [&](Child& c) {
        int status = 0;
        while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(c.fd);
        const bool ok = c.ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok && failure.empty()) {
            const std::string how = WIFSIGNALED(status)
                                        ? fmt::format("was ended by signal {}", WTERMSIG(status))
                                        : fmt::format("exited with {}", WEXITSTATUS(status));
            failure = fmt::format(
                "game run {} {}; replay it with `beamcaller --headless --tutorial --seed {} --seconds {}` "
                "on an empty BEAMCALLER_DATA_DIR",
                c.index, how, GameRunSeed(options.seed, c.index), options.minutes * 60);
        }
        ++finished;
        if (progress) progress(finished);
    };

    while (failure.empty() && (next < indices.size() || !children.empty())) {
        while (failure.empty() && next < indices.size() && children.size() < limit) {
            int fds[2];
            if (::pipe(fds) != 0)
                throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
            // Empties the output buffers before the fork; the child would otherwise hold a copy of
            // the waiting text and could print it a second time.
            std::fflush(nullptr);
            // fork copies only the calling thread, so no other thread should hold a lock at this
            // point.
            const pid_t pid = ::fork();
            if (pid < 0) {
                ::close(fds[0]);
                ::close(fds[1]);
                throw std::runtime_error(std::string("cannot start a game run: ") + std::strerror(errno));
            }
            // Each side closes the ends it does not use. A write end left open in the parent would
            // keep the pipe from ever reporting its end, and read ends held by this child would
            // hide from its siblings that the parent is gone.
            if (pid == 0) {
                ::close(fds[0]);
                for (const Child& other : children) ::close(other.fd);
                PlayInChild(options, indices[next], fds[1]);
            }
            ::close(fds[1]);
            Child c;
            c.pid = pid;
            c.fd = fds[0];
            c.index = indices[next];
            c.slot = next++;
            records[c.slot].runIndex = c.index;
            children.push_back(std::move(c));
        }
        std::vector<pollfd> polls;
        for (const Child& c : children) polls.push_back({c.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        // Goes backwards, so erasing child k leaves those still to be visited at the same places
        // as in `polls`.
        for (std::size_t k = children.size(); k-- > 0;) {
            if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& c = children[k];
            char buffer[8192];
            const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                c.pending.append(buffer, static_cast<std::size_t>(n));
                // A read may stop in the middle of a line, so only whole lines are taken: "1, tab,
                // 12.5, tab, Tr" waits in `pending` until "oll" and its line break arrive.
                for (std::size_t eol; (eol = c.pending.find('\n')) != std::string::npos;) {
                    const std::string line = c.pending.substr(0, eol);
                    c.pending.erase(0, eol + 1);
                    RunPoint p;
                    if (line == "end")
                        c.ended = true;
                    else if (ParsePointLine(line, p))
                        records[c.slot].points.push_back(std::move(p));
                }
                continue;
            }
            // Reached at the end of the pipe or on a failed read; earlier reads have already
            // handed over the child's lines.
            reap(c);
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // The remaining children are stopped and waited for before the throw, so none plays on or is
    // left as a zombie. Points already collected are dropped.
    if (!failure.empty()) {
        for (Child& c : children) {
            ::kill(c.pid, SIGTERM);
            ::waitpid(c.pid, nullptr, 0);
            ::close(c.fd);
        }
        throw std::runtime_error(failure);
    }
    return records;
}

}  // namespace tools
