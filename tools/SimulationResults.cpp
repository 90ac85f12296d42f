/*
 * Turns the points of simulated play runs into milestone timelines and writes them out as text
 * tables, a CSV of the points, a JSON setup and a plot. A RunRecord goes through
 * TimelineMatcher::Digest, which looks at one run alone, and Timelines then joins the digests and
 * sorts the times that the tables and the plot read their percentiles from. WriteResults drives
 * that chain for one folder, while RunSetup::FromJson and ReadRunsCsv read the same formats back.
 * Points meet milestones by label text, so a setup needs its names, from NamesFrom or from JSON,
 * before a matcher is built on it.
 */
#include "tools/SimulationResults.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Simulator/SimulationBatch.h"
#include "tools/Parallel.h"

namespace tools {

namespace fs = std::filesystem;
using Category = EquippableDataSO::EquippableCategory;

namespace {

// The order here is the order in which RecordFromModel groups a run's points. A type left out
// would be neither recorded from the model nor accepted by EventFromName.
constexpr EventType kEventTypes[] = {EventType::creatureUnlocked, EventType::beamUnlocked,
                                     EventType::costumeUnlocked, EventType::playerLevel};

// These texts are the event column of runs.csv, and EventFromName compares against them, so
// changing one makes files already written unreadable.
const char* EventName(EventType type) {
    switch (type) {
        case EventType::creatureUnlocked:
            return "creatureUnlocked";
        case EventType::beamUnlocked:
            return "beamUnlocked";
        case EventType::costumeUnlocked:
            return "costumeUnlocked";
        case EventType::playerLevel:
            return "playerLevel";
    }
    return "?";
}

// Tries the name of each known type, so reading cannot drift from what EventName writes. On false,
// `type` is left untouched.
bool EventFromName(const std::string& name, EventType& type) {
    for (EventType t : kEventTypes)
        if (name == EventName(t)) return type = t, true;
    return false;
}

// Entries that are null or have no grade are skipped, and a category without a list gives no
// names. Names may repeat; the matcher copes with that.
std::vector<std::string> GradeNames(const GameDesignSO& config, Category category) {
    std::vector<std::string> out;
    if (const auto* list = config.equippables.TryGet(category))
        for (const EquippableDataSO* e : *list)
            if (e && e->equippableGrade) out.push_back(e->equippableGrade->gradeName);
    return out;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b is written as "a""b", while plain names stay bare.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Splits one CSV record; false when a quote is left open.
bool SplitCsv(const std::string& line, std::vector<std::string>& fields) {
    // Starts with one empty field, because a record has one more field than it has separators:
    // a,b, gives a, b and an empty third field. It also clears what the caller's last line left
    // behind.
    fields.assign(1, std::string());
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote. This has to be tested
            // before the closing quote, and the extra step of `i` skips the second of the pair.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return !quoted;
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    // The whole text has to be the number: 12 parses, but 12x stops early with `ptr` short of
    // `end` and is refused. from_chars also takes no leading blanks and ignores the locale.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && !text.empty();
}

}  // namespace

// The ordered type keeps the keys in the order listed. The slice is stored as one text, such as
// 2/3, which FromJson takes apart again, so both sides have to change together.
nlohmann::ordered_json RunSetup::ToJson() const {
    return {
        {"player", player},
        {"runs", runs},
        {"shard", fmt::format("{}/{}", shard, shards)},
        {"minutes", minutes},
        {"seed", seed},
        {"noGems", noGems},
        {"noLevels", noLevels},
        {"sets", sets},
        {"objects", objects},
        {"beamGrades", beamGrades},
        {"costumeGrades", costumeGrades},
    };
}

RunSetup RunSetup::FromJson(const nlohmann::json& json, const std::string& source) {
    RunSetup s;
    // Looks the key up by hand so that a missing one is reported with its name. The runtime_error
    // thrown here and in `fail` is not a json exception, so it passes the catch below unchanged.
    const auto field = [&](const char* name) -> const nlohmann::json& {
        if (!json.is_object() || !json.contains(name))
            throw std::runtime_error(source + ": " + name + ": missing");
        return json.at(name);
    };
    const auto fail = [&](const char* name, const std::string& what) {
        throw std::runtime_error(source + ": " + name + ": " + what);
    };
    try {
        s.player = field("player").get<std::string>();
        if (s.player != "model" && s.player != "game") fail("player", "neither \"model\" nor \"game\"");
        s.runs = field("runs").get<int>();
        if (s.runs < 1) fail("runs", "must be at least 1");
        const std::string shard = field("shard").get<std::string>();
        // For 2/3 this sets shard 2 and shards 3. RunIndices relies on these bounds: shard - 1 is
        // its first index and shards its step, so a step of 0 would never end its loop.
        if (std::sscanf(shard.c_str(), "%d/%d", &s.shard, &s.shards) != 2 || s.shards < 1 || s.shard < 1 ||
            s.shard > s.shards)
            fail("shard", "\"" + shard + "\" is not K/N with 1 <= K <= N");
        s.minutes = field("minutes").get<int>();
        if (s.minutes < 1) fail("minutes", "must be at least 1");
        s.seed = field("seed").get<std::uint64_t>();
        s.noGems = field("noGems").get<bool>();
        s.noLevels = field("noLevels").get<bool>();
        s.sets = field("sets").get<std::vector<std::string>>();
        s.objects = field("objects").get<std::vector<std::string>>();
        s.beamGrades = field("beamGrades").get<std::vector<std::string>>();
        s.costumeGrades = field("costumeGrades").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    return s;
}

// Leaves out `shard` but compares `shards`, since slices cut with different counts would overlap
// or leave gaps. A field added to the setup has to be added here too, or differing batches would
// pass as one.
bool RunSetup::SameBatch(const RunSetup& o) const {
    return player == o.player && runs == o.runs && shards == o.shards && minutes == o.minutes &&
           seed == o.seed && noGems == o.noGems && noLevels == o.noLevels && sets == o.sets &&
           objects == o.objects && beamGrades == o.beamGrades && costumeGrades == o.costumeGrades;
}

// With 8 runs in 3 shards, shard 2 gets 1, 4 and 7. Each index below `runs` falls to exactly one
// shard, and a shard beyond the number of runs gets an empty list.
std::vector<int> RunSetup::RunIndices() const {
    std::vector<int> out;
    for (int i = shard - 1; i < runs; i += shards) out.push_back(i);
    return out;
}

void RunSetup::NamesFrom(const GameDesignSO& config) {
    objects.clear();
    // A null object still takes a place, as "?", so that positions in `objects` stay those of the
    // design. Clearing first makes a second call replace the names instead of adding to them.
    for (const EnemyDataSO* o : config.objects) objects.push_back(o ? o->enemyName : "?");
    beamGrades = GradeNames(config, Category::fishingRod);
    costumeGrades = GradeNames(config, Category::costume);
}

std::string LevelLabel(int level) {
    return "Lv." + std::to_string(level + 1);
}

std::string FormatPlayTime(double seconds) {
    // Written as a negated comparison so that NaN, for which every comparison is false, becomes 0
    // along with negative times.
    if (!(seconds >= 0)) seconds = 0;
    // Fractions of a second are cut off, not rounded: 125.9 gives 2:05 and 3725 gives 1h02m05s.
    const long whole = static_cast<long>(seconds);
    if (whole < 3600) return fmt::format("{}:{:02}", whole / 60, whole % 60);
    return fmt::format("{}h{:02}m{:02}s", whole / 3600, whole / 60 % 60, whole % 60);
}

// Copies points type by type, so the record is ordered by kEventTypes first and by the model's own
// order within a type, not by time across types.
RunRecord RecordFromModel(const SimulationRun& run, const GameDesignSO& config, int minutes) {
    RunRecord record;
    record.runIndex = run.runIndex;
    const float budget = static_cast<float>(minutes) * 60.0f;
    for (EventType type : kEventTypes) {
        const auto* points = run.graphEvents.TryGet(type);
        if (!points) continue;
        for (const GameSimulator::GraphPoint& p : *points) {
            // Skips the one point and goes on, so the points need not be in time order. With 10
            // minutes the budget is 600 seconds, and a point at exactly 600 is kept.
            if (p.eventTime > budget) continue;
            std::string label = p.eventName;
            if (type == EventType::creatureUnlocked) {
                // Labelled with the number unlocked; objects unlock in design order.
                const int count = std::atoi(p.eventName.c_str());
                // The event name 3 becomes the name of config.objects[2]. A count outside the
                // list, or one that lands on a null object, keeps the model's own text as its
                // label.
                if (count >= 1 && count <= static_cast<int>(config.objects.size()) &&
                    config.objects[count - 1])
                    label = config.objects[count - 1]->enemyName;
            } else if (type == EventType::playerLevel) {
                // The model's number counts from 0, so the event name 0 becomes Lv.1.
                label = LevelLabel(std::atoi(p.eventName.c_str()));
            }
            record.points.push_back({type, p.eventTime, label});
        }
    }
    return record;
}

// The number in a label is the level plus one, so the highest one seen is already the count: runs
// that show only Lv.1 and Lv.4 give 4.
int LevelCount(const std::vector<RunRecord>& runs) {
    int count = 0;
    for (const RunRecord& run : runs)
        for (const RunPoint& p : run.points)
            if (p.type == EventType::playerLevel && p.label.rfind("Lv.", 0) == 0)
                count = std::max(count, std::atoi(p.label.c_str() + 3));
    return count;
}

// Lays out the four timelines with named but empty milestones, then indexes the names. The places
// in `empty_` are the timeline numbers used in RunDigest::Hit, and Timelines counts on the player
// levels being at 3.
TimelineMatcher::TimelineMatcher(const RunSetup& setup) {
    const auto named = [](const std::vector<std::string>& names) {
        std::vector<Milestone> out;
        for (const std::string& n : names) out.push_back({n, {}});
        return out;
    };
    empty_.resize(4);
    empty_[0] = {
        "Objects unlocked", EventType::creatureUnlocked, named(setup.objects), {0.13, 0.42, 0.75, 1}};
    empty_[1] = {"Beam grades won", EventType::beamUnlocked, named(setup.beamGrades), {0.90, 0.45, 0.05, 1}};
    empty_[2] = {
        "Costume grades won", EventType::costumeUnlocked, named(setup.costumeGrades), {0.15, 0.60, 0.30, 1}};
    empty_[3] = {"Player levels", EventType::playerLevel, {}, {0.50, 0.25, 0.70, 1}};
    // The keys are views into the names held by `empty_`, so the index is built only once `empty_`
    // is complete, and `empty_` must not change afterwards. This is also why the class cannot be
    // copied: the copied views would still point into the first matcher.
    byName_.resize(empty_.size());
    for (std::size_t k = 0; k < empty_.size(); ++k)
        for (std::size_t i = 0; i < empty_[k].milestones.size(); ++i)
            byName_[k][empty_[k].milestones[i].name].push_back(static_cast<std::uint32_t>(i));
}

namespace {

// The one place that formats a row, shared by Digest and WriteRunsCsv so both give the same text.
// fmt's plain {} writes the shortest digits that read back as the same float. A run without points
// adds no rows.
void AppendCsvRows(fmt::memory_buffer& csv, const RunRecord& run) {
    const auto out = std::back_inserter(csv);
    for (const RunPoint& p : run.points)
        fmt::format_to(out, "{},{},{},{}\n", run.runIndex, EventName(p.type), p.time, CsvField(p.label));
}

// The place of a level's label among the level milestones (LevelLabel of 0, 1, ...), or -1.
int LevelMilestone(const std::string& label) {
    // The label is rebuilt and compared because atoi accepts more than LevelLabel writes: Lv.3
    // gives 2, but Lv.03 and Lv.3x give -1.
    if (label.rfind("Lv.", 0) != 0) return -1;
    const int shown = std::atoi(label.c_str() + 3);
    return shown >= 1 && label == LevelLabel(shown - 1) ? shown - 1 : -1;
}

}  // namespace

// Reads only the matcher's fixed tables and writes only to its own result, so several threads may
// digest different runs with one matcher.
RunDigest TimelineMatcher::Digest(const RunRecord& run, bool withCsv) const {
    RunDigest d;
    if (withCsv) {
        fmt::memory_buffer csv;
        AppendCsvRows(csv, run);
        d.csvRows.assign(csv.data(), csv.size());
    }
    // Takes the highest number in any level label, so it is above every level index stored in
    // `hits`. Timelines needs that to have a milestone for each hit.
    for (const RunPoint& p : run.points)
        if (p.type == EventType::playerLevel && p.label.rfind("Lv.", 0) == 0)
            d.levelCount = std::max(d.levelCount, std::atoi(p.label.c_str() + 3));
    for (std::size_t k = 0; k < empty_.size(); ++k) {
        const auto timeline = static_cast<std::uint32_t>(k);
        // Hits of this timeline start here. `reached` searches from this place only, since
        // milestone numbers begin at 0 again in each timeline.
        const std::size_t first = d.hits.size();
        const auto reached = [&](std::uint32_t milestone) {
            for (std::size_t h = first; h < d.hits.size(); ++h)
                if (d.hits[h].milestone == milestone) return true;
            return false;
        };
        for (const RunPoint& p : run.points) {
            if (p.type != empty_[k].type) continue;
            if (p.type == EventType::playerLevel) {
                const int level = LevelMilestone(p.label);
                // Only the first point of a level counts; a repeat of the same label in the run is
                // dropped.
                if (level >= 0 && !reached(static_cast<std::uint32_t>(level)))
                    d.hits.push_back({timeline, static_cast<std::uint32_t>(level), p.time});
                continue;
            }
            const auto found = byName_[k].find(p.label);
            // A label that is not among the setup's names gives no hit, but its row still stands
            // in the CSV text.
            if (found == byName_[k].end()) continue;
            // With two grades of the same name, the first such point takes the first milestone,
            // the second takes the next, and a third finds both reached and is dropped.
            for (std::uint32_t i : found->second) {
                if (reached(i)) continue;
                d.hits.push_back({timeline, i, p.time});
                break;
            }
        }
    }
    return d;
}

std::vector<Timeline> TimelineMatcher::Timelines(const std::vector<RunDigest>& digests, int levelCount,
                                                 int threads) const {
    std::vector<Timeline> timelines = empty_;
    // The count only ever grows here, so the caller's value is a minimum. A 0 means as many levels
    // as the digests show.
    for (const RunDigest& d : digests) levelCount = std::max(levelCount, d.levelCount);
    for (int level = 0; level < levelCount; ++level)
        timelines[3].milestones.push_back({LevelLabel(level), {}});
    // The pointers are taken after the last milestone is added, because adding one could move the
    // others and leave these pointers dangling. From here on the milestone vectors must keep their
    // size.
    std::vector<std::vector<float>*> lists;  // every milestone's times, timeline by timeline
    std::vector<std::size_t> firstList;      // each timeline's first place in `lists`
    for (Timeline& t : timelines) {
        firstList.push_back(lists.size());
        for (Milestone& m : t.milestones) lists.push_back(&m.times);
    }
    // The runs in slices, each slice's times gathered apart and then joined in slice order: the
    // times of a milestone are in run order, as the sort then finds them.
    constexpr std::size_t kSlice = 512;
    // Rounds up, so 1000 digests make 2 slices, the second holding 512 to 999. No digests make no
    // slices, and the milestones stay empty.
    const std::size_t slices = (digests.size() + kSlice - 1) / kSlice;
    std::vector<std::vector<std::vector<float>>> sliced(slices,
                                                        std::vector<std::vector<float>>(lists.size()));
    ParallelFor(static_cast<int>(slices), threads, [&](int slice) {
        // Each slice fills its own set of lists, so the threads need no lock. A hit's place is its
        // timeline's first list plus its milestone number.
        std::vector<std::vector<float>>& mine = sliced[static_cast<std::size_t>(slice)];
        const std::size_t end = std::min(digests.size(), (static_cast<std::size_t>(slice) + 1) * kSlice);
        for (std::size_t r = static_cast<std::size_t>(slice) * kSlice; r < end; ++r)
            for (const RunDigest::Hit& h : digests[r].hits)
                mine[firstList[h.timeline] + h.milestone].push_back(h.time);
    });
    // Runs after the first pass has gathered everything, and goes by milestone instead of by run:
    // each step writes one list and only reads the slices.
    ParallelFor(static_cast<int>(lists.size()), threads, [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        std::vector<float>& times = *lists[at];
        std::size_t count = 0;
        for (const auto& slice : sliced) count += slice[at].size();
        times.reserve(count);
        for (const auto& slice : sliced) times.insert(times.end(), slice[at].begin(), slice[at].end());
        std::sort(times.begin(), times.end());
    });
    return timelines;
}

std::vector<Timeline> BuildTimelines(const RunSetup& setup, const std::vector<RunRecord>& runs,
                                     int levelCount) {
    const TimelineMatcher matcher(setup);
    std::vector<RunDigest> digests;
    digests.reserve(runs.size());
    // No CSV text is made, as only the hits are used here.
    for (const RunRecord& run : runs) digests.push_back(matcher.Digest(run, false));
    return matcher.Timelines(digests, levelCount);
}

float Percentile(const std::vector<float>& sorted, double p) {
    // For the times 10, 20, 40 and p 0.9 the position is 1.8, so the result lies 0.8 of the way
    // from 20 to 40, which is 36. An empty list would make size() - 1 wrap around, so callers
    // check for that first.
    const double pos = p * static_cast<double>(sorted.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(std::floor(pos));
    // At p 1 the position is the last element, and the cap keeps `hi` from going past it.
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return static_cast<float>(sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - static_cast<double>(lo)));
}

bool ReachedByHalf(const Milestone& m, int runs) {
    // Doubling the count avoids the rounding of runs / 2: with 5 runs, 3 are enough and 2 are not;
    // with 4 runs, 2 are enough.
    return 2 * m.times.size() >= static_cast<std::size_t>(runs);
}

std::string TimelineTables(const std::vector<Timeline>& timelines, int runs) {
    std::string out;
    for (const Timeline& t : timelines) {
        out += fmt::format("{} (play time, m:ss; over an hour 1h02m03s)\n", t.title);
        out += fmt::format("  {:<22} {:>9} {:>9} {:>9} {:>11}\n", "", "median", "p10", "p90", "reached");
        for (const Milestone& m : t.milestones) {
            const std::string reached = fmt::format("{}/{}", m.times.size(), runs);
            // Percentile needs at least one time, so a milestone nobody reached gets dashes but
            // still shows its 0 out of `runs`.
            if (m.times.empty()) {
                out += fmt::format("  {:<22} {:>9} {:>9} {:>9} {:>11}\n", m.name, "-", "-", "-", reached);
                continue;
            }
            out += fmt::format(
                "  {:<22} {:>9} {:>9} {:>9} {:>11}\n", m.name, FormatPlayTime(Percentile(m.times, 0.5)),
                FormatPlayTime(Percentile(m.times, 0.1)), FormatPlayTime(Percentile(m.times, 0.9)), reached);
        }
    }
    return out;
}

void WriteRunsCsv(const fs::path& path, const std::vector<RunRecord>& runs) {
    fmt::memory_buffer csv;
    fmt::format_to(std::back_inserter(csv), "run,event,time_s,label\n");
    for (const RunRecord& run : runs) AppendCsvRows(csv, run);
    WriteText(path, std::string_view(csv.data(), csv.size()));
}

// Consecutive rows with the same index form one record; a change of index starts a new one, so
// rows of one run have to stand together. Runs that wrote no rows do not come back.
std::vector<RunRecord> ReadRunsCsv(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::vector<RunRecord> runs;
    std::string line;
    std::vector<std::string> fields;
    int lineNo = 0;
    const auto fail = [&](const std::string& what) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), lineNo, what));
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (lineNo == 1) {
            // The stream is opened as binary, so a carriage return stays part of the line and a
            // header with Windows line ends is refused.
            if (line != "run,event,time_s,label") fail("not a runs.csv header: " + line);
            continue;
        }
        if (line.empty()) continue;
        if (!SplitCsv(line, fields) || fields.size() != 4) fail("expected run,event,time_s,label");
        // Fetched anew for each line, since adding a record may move the vector's elements.
        RunRecord* run = runs.empty() ? nullptr : &runs.back();
        int index = 0;
        if (!ParseNumber(fields[0], index) || index < 0)
            fail("run: \"" + fields[0] + "\" is not a run index");
        if (!run || run->runIndex != index) {
            runs.push_back({index, {}});
            run = &runs.back();
        }
        RunPoint p;
        if (!EventFromName(fields[1], p.type)) fail("event: \"" + fields[1] + "\" is not an event type");
        // The negated comparison turns away NaN as well as negative times.
        if (!ParseNumber(fields[2], p.time) || !(p.time >= 0))
            fail("time_s: \"" + fields[2] + "\" is not a time in seconds");
        p.label = fields[3];
        run->points.push_back(std::move(p));
    }
    return runs;
}

TimeAxis TimeAxis::For(double seconds) {
    // Round steps in minutes, then in hours.
    static constexpr double kSteps[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 180, 240, 360, 720, 1440};
    // Anything shorter than a minute is treated as one minute, so the axis never has zero length.
    const double minutes = std::max(seconds / 60.0, 1.0);
    double step = kSteps[std::size(kSteps) - 1];
    // Takes the smallest step that needs at most 10 intervals: 47 minutes is 23.5 steps of 2 but
    // 9.4 steps of 5, so 5 is chosen. Beyond 10 days the one-day step stays, with more intervals.
    for (double s : kSteps)
        if (minutes / s <= 10) {
            step = s;
            break;
        }
    TimeAxis axis;
    axis.step = step * 60;
    // Rounds up to a whole step: 47 minutes ends at 50. The small subtraction keeps a rounding
    // error in an exact division from adding an empty step.
    axis.end = std::ceil(minutes / step - 1e-9) * axis.step;
    return axis;
}

std::string TimeAxis::TickLabel(double seconds) {
    const long minutes = std::lround(seconds / 60.0);
    if (minutes < 60) return fmt::format("{}m", minutes);
    if (minutes % 60 == 0) return fmt::format("{}h", minutes / 60);
    return fmt::format("{}h{:02}m", minutes / 60, minutes % 60);
}

// One panel per timeline: a row per milestone, the band from the 10th to the 90th percentile
// of the time it was reached, the median as a dot. Only milestones that at least half the runs
// reached are joined by the line: the median of a few lucky runs would make it run backwards.
bool PlotTimelines(const fs::path& base, const std::vector<Timeline>& timelines, int runs, int minutes,
                   const std::string& heading, std::string& error) {
    const double width = 1100, left = 190, right = 90, rowHeight = 22, panelTop = 50, panelBottom = 44,
                 legend = 40;
    std::vector<double> heights;
    double total = 20 + legend;
    for (const Timeline& t : timelines) {
        // A timeline without milestones still gets the height of one row, and the drawing loop
        // below applies the same minimum. The two have to agree, or panels would overlap.
        heights.push_back(panelTop + panelBottom +
                          rowHeight * static_cast<double>(std::max<std::size_t>(t.milestones.size(), 1)));
        total += heights.back();
    }
    PlotCanvas canvas(static_cast<int>(width), static_cast<int>(total));
    const PlotColor ink{0.15, 0.15, 0.15, 1}, faint{0.60, 0.60, 0.60, 1}, grid{0.88, 0.88, 0.88, 1};
    const double plotW = width - left - right;
    const TimeAxis axis = TimeAxis::For(std::max(minutes, 1) * 60.0);

    // The key, once for every panel.
    double lx = left;
    const double ly = 26;
    const PlotColor keyColor{0.35, 0.35, 0.35, 1};
    canvas.Text(10, ly + 4, heading, 13, ink, PlotCanvas::Align::left, true);
    canvas.FillRect(lx, ly - 6, 36, 12, {keyColor.r, keyColor.g, keyColor.b, 0.30});
    canvas.Text(lx + 44, ly + 4, "10th to 90th percentile", 12, ink);
    lx += 230;
    canvas.Line(lx - 10, ly, lx + 10, ly, keyColor, 1.5);
    canvas.Circle(lx, ly, 4, keyColor);
    canvas.Text(lx + 16, ly + 4, "median, reached by at least half the runs", 12, ink);
    lx += 320;
    canvas.Ring(lx, ly, 4, keyColor);
    canvas.Text(lx + 12, ly + 4, "median, reached by fewer than half (grey name)", 12, ink);

    double top = 10 + legend;
    for (std::size_t k = 0; k < timelines.size(); ++k) {
        const Timeline& t = timelines[k];
        const double rows = static_cast<double>(std::max<std::size_t>(t.milestones.size(), 1));
        const double y0 = top + panelTop, y1 = y0 + rowHeight * rows;
        canvas.Text(left, top + 24, t.title, 15, ink, PlotCanvas::Align::left, true);
        canvas.Text(left + plotW + 8, y0 - 8, "reached", 11, ink, PlotCanvas::Align::left, true);
        // Times past the end of the axis are drawn at its right edge instead of outside the panel.
        const auto x = [&](double s) { return left + plotW * std::clamp(s / axis.end, 0.0, 1.0); };
        // The tolerance keeps the last tick when repeated adding lands slightly above the end.
        for (double s = 0; s <= axis.end + 1e-6; s += axis.step) {
            canvas.Line(x(s), y0, x(s), y1, grid);
            canvas.Text(x(s), y1 + 16, TimeAxis::TickLabel(s), 11, ink, PlotCanvas::Align::centre);
        }
        canvas.Line(left, y1, left + plotW, y1, ink);
        canvas.Line(left, y0, left, y1, ink);
        std::vector<std::pair<double, double>> medians;
        for (std::size_t i = 0; i < t.milestones.size(); ++i) {
            const Milestone& m = t.milestones[i];
            const double y =
                y1 - rowHeight * (static_cast<double>(i) + 0.5);  // first milestone at the bottom
            const bool most = ReachedByHalf(m, runs);
            canvas.Text(left - 8, y + 4, m.name, 11, most ? ink : faint, PlotCanvas::Align::right);
            canvas.Text(left + plotW + 8, y + 4, fmt::format("{}/{}", m.times.size(), runs), 11,
                        most ? ink : faint);
            if (m.times.empty()) continue;
            const double p10 = x(Percentile(m.times, 0.1)), p90 = x(Percentile(m.times, 0.9));
            PlotColor band = t.color;
            band.a = most ? 0.30 : 0.12;
            // At least 2 wide, so the band stays visible when the 10th and 90th percentiles fall
            // together, as with a single run.
            canvas.FillRect(p10, y - 6, std::max(p90 - p10, 2.0), 12, band);
            const double median = x(Percentile(m.times, 0.5));
            if (most) {
                medians.push_back({median, y});
            } else {
                canvas.Ring(median, y, 4, t.color);
            }
        }
        canvas.Polyline(medians, t.color, 1.5);
        // Drawn after the line so the dots lie on top of it.
        for (const auto& [mx, my] : medians) canvas.Circle(mx, my, 4, t.color);
        canvas.Text(left + plotW / 2, y1 + 34, "play time", 12, ink, PlotCanvas::Align::centre);
        top += heights[k];
    }
    return canvas.Save(base.string(), error);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream s;
    // An empty file makes this insertion fail, but only `s` is marked, and the result is an empty
    // string.
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the check brings out errors that buffering would hide until the stream
    // closes. A failed open is caught by the same check, since the write then does nothing.
    out.flush();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

WrittenResults WriteResults(const fs::path& dir, const RunSetup& setup, const std::vector<RunRecord>& runs,
                            const std::vector<RunDigest>* digests, int threads) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) throw std::runtime_error(dir.string() + ": cannot make the folder");
    WriteText(dir / "run.json", setup.ToJson().dump(2) + "\n");
    const TimelineMatcher matcher(setup);
    std::vector<RunDigest> made;
    // Digests are used only if there is one per run; otherwise all are made here. Those passed in
    // need their CSV rows (`withCsv` true), because runs.csv is put together from them.
    if (!digests || digests->size() != runs.size()) {
        // Sized before the threads start, so each chunk writes to its own elements and nothing
        // moves.
        made.resize(runs.size());
        constexpr std::size_t kChunk = 256;
        ParallelFor(static_cast<int>((runs.size() + kChunk - 1) / kChunk), threads, [&](int chunk) {
            const std::size_t end = std::min(runs.size(), (static_cast<std::size_t>(chunk) + 1) * kChunk);
            for (std::size_t r = static_cast<std::size_t>(chunk) * kChunk; r < end; ++r)
                made[r] = matcher.Digest(runs[r]);
        });
        digests = &made;
    }
    const fs::path csv = dir / "runs.csv";
    // The file of every point is written while the milestones are gathered and plotted.
    std::future<void> csvWritten = std::async(std::launch::async, [&] {
        const std::string_view header = "run,event,time_s,label\n";
        std::size_t size = header.size();
        for (const RunDigest& d : *digests) size += d.csvRows.size();
        std::string text;
        text.reserve(size);
        text += header;
        for (const RunDigest& d : *digests) text += d.csvRows;
        WriteText(csv, text);
    });

    const int count = static_cast<int>(runs.size());
    // Passes 0 as the level count, so the plot shows as many levels as the runs reached.
    const std::vector<Timeline> timelines = matcher.Timelines(*digests, 0, threads);
    WrittenResults written;
    written.tables = TimelineTables(timelines, count);
    std::string heading = fmt::format("{} player, {} run{} of {} min", setup.player, count,
                                      count == 1 ? "" : "s", setup.minutes);
    if (setup.shards > 1) heading += fmt::format(" (shard {}/{})", setup.shard, setup.shards);
    std::string error;
    const fs::path plot = dir / "timelines";
    written.plotted = PlotTimelines(plot, timelines, count, setup.minutes, heading, error);
    // Waits for the file and rethrows a failure of WriteText, so the note below is written only
    // once runs.csv is there. A failed plot does not throw; its error text goes into the note.
    csvWritten.get();
    written.note = written.plotted ? fmt::format("wrote {}, {}.png and {}.svg", csv.string(), plot.string(),
                                                 plot.string())
                                   : fmt::format("wrote {}; {}", csv.string(), error);
    return written;
}

}  // namespace tools
