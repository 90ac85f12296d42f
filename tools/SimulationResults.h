#pragma once
// What a batch of simulated players leaves behind, whoever played it (the model or the real
// scene): the points of every run, the milestone tables, runs.csv, the timeline plots and the
// run.json that lets shards of one batch be joined into exactly the output of the whole.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/Simulator/GameSimulator.h"
#include "tools/PlotCanvas.h"

class GameDesignSO;
struct SimulationRun;

namespace tools {

using EventType = GameSimulator::GraphEventType;

struct RunPoint {
    EventType type = EventType::creatureUnlocked;
    float time = 0;  // seconds of play time
    std::string label;
    bool operator==(const RunPoint&) const = default;
};

struct RunRecord {
    int runIndex = 0;
    std::vector<RunPoint> points;
    bool operator==(const RunRecord&) const = default;
};

// The batch a folder of results belongs to.
struct RunSetup {
    std::string player = "model";  // "model" or "game"
    int runs = 1;                  // of the whole batch, over every shard
    int shard = 1;                 // this folder holds slice `shard` of `shards`
    int shards = 1;
    int minutes = 10;
    std::uint64_t seed = 1;
    bool noGems = false;
    bool noLevels = false;
    std::vector<std::string> sets;  // design values changed for the batch, FILE.FIELD=VALUE
    // Milestone names in design order, so a merge needs no design data.
    std::vector<std::string> objects, beamGrades, costumeGrades;

    nlohmann::ordered_json ToJson() const;
    // Throws std::runtime_error naming `source` and the field.
    static RunSetup FromJson(const nlohmann::json& json, const std::string& source);
    // Same batch (everything but the slice).
    bool SameBatch(const RunSetup& other) const;
    // The run indices of this slice: every `shards`-th from `shard` - 1.
    std::vector<int> RunIndices() const;
    void NamesFrom(const GameDesignSO& config);
};

// The game's own text for a player level (it shows level 0 as "Lv.1").
std::string LevelLabel(int level);
// "m:ss" below an hour, "2h29m01s" from one on.
std::string FormatPlayTime(double seconds);

// The model's points in the common labels (objects by name, levels as the game shows them),
// without the points of a boss fight that would end after the run's budget.
RunRecord RecordFromModel(const SimulationRun& run, const GameDesignSO& config, int minutes);

// One thing to reach, with the times at which the runs that reached it did so.
struct Milestone {
    std::string name;
    std::vector<float> times;  // sorted
};

struct Timeline {
    std::string title;
    EventType type;
    std::vector<Milestone> milestones;
    PlotColor color;
};

// What the results take of one run: its rows of runs.csv and the milestones its points reach.
// Worked out on the thread that played the run, so little is left to do once the batch ends.
struct RunDigest {
    struct Hit {
        std::uint32_t timeline;
        std::uint32_t milestone;
        float time;
    };
    std::string csvRows;
    std::vector<Hit> hits;
    int levelCount = 0;  // LevelCount of this run alone
};

// A batch's four timelines, and which milestone each point of a run reaches: the first of its
// name that its run has not reached yet.
class TimelineMatcher {
public:
    explicit TimelineMatcher(const RunSetup& setup);
    TimelineMatcher(const TimelineMatcher&) = delete;
    TimelineMatcher& operator=(const TimelineMatcher&) = delete;

    RunDigest Digest(const RunRecord& run, bool withCsv = true) const;
    // The timelines of the runs whose digests are given, in run order, with at least
    // `levelCount` levels; the times of the milestones are sorted on up to `threads` threads.
    std::vector<Timeline> Timelines(const std::vector<RunDigest>& digests, int levelCount,
                                    int threads = 1) const;

private:
    std::vector<Timeline> empty_;  // the player levels' milestones are added per batch
    std::vector<std::unordered_map<std::string_view, std::vector<std::uint32_t>>> byName_;
};

std::vector<Timeline> BuildTimelines(const RunSetup& setup, const std::vector<RunRecord>& runs,
                                     int levelCount = 0);
// Levels reached by any run, counting level 0.
int LevelCount(const std::vector<RunRecord>& runs);
// Linear between the closest ranks; `sorted` is not empty.
float Percentile(const std::vector<float>& sorted, double p);
bool ReachedByHalf(const Milestone& m, int runs);

std::string TimelineTables(const std::vector<Timeline>& timelines, int runs);

void WriteRunsCsv(const std::filesystem::path& path, const std::vector<RunRecord>& runs);
// Throws std::runtime_error naming the file and line.
std::vector<RunRecord> ReadRunsCsv(const std::filesystem::path& path);

// Axis ticks at round minutes or hours up to at least `seconds`.
struct TimeAxis {
    double end = 60;   // seconds at the right end
    double step = 60;  // seconds between ticks
    static TimeAxis For(double seconds);
    static std::string TickLabel(double seconds);
};

bool PlotTimelines(const std::filesystem::path& base, const std::vector<Timeline>& timelines, int runs,
                   int minutes, const std::string& heading, std::string& error);

// Everything a folder of results holds: run.json, runs.csv and the timeline plots. Returns the
// milestone tables; `plotNote` gets what was written or why the plots were not.
struct WrittenResults {
    std::string tables;
    bool plotted = false;
    std::string note;
};
// `digests`, when given, hold one digest per run (by a TimelineMatcher of `setup`); the steps
// that split run over up to `threads` threads (0: every core).
WrittenResults WriteResults(const std::filesystem::path& dir, const RunSetup& setup,
                            const std::vector<RunRecord>& runs,
                            const std::vector<RunDigest>* digests = nullptr, int threads = 0);

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, std::string_view text);

}  // namespace tools
