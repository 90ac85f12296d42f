// beamcaller-design simulate: plays the shipped design by itself and tells when each object,
// beam and costume grade and player level is reached, over one run or many.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/ZTAnalytics.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Simulator/GameSimulator.h"
#include "game/Simulator/SimulationBatch.h"
#include "tools/Command.h"
#include "tools/DesignContent.h"
#include "tools/PlotCanvas.h"

namespace {

namespace fs = std::filesystem;
using EventType = GameSimulator::GraphEventType;
using Category = EquippableDataSO::EquippableCategory;
using tools::PlotCanvas;
using tools::PlotColor;

struct Options {
    int runs = 1;
    int minutes = 10;
    std::uint64_t seed = 1;
    bool noGems = false;
    bool noLevels = false;
    int threads = 0;  // 0: every core
    std::string out = "simulation";
    std::string content = BEAMCALLER_CONTENT_DIR;
};

// One thing to reach, with the times at which the runs that reached it did so.
struct Milestone {
    std::string name;
    std::vector<float> times;  // sorted once filled
};

struct Timeline {
    std::string title;
    EventType type;
    std::vector<Milestone> milestones;
    PlotColor color;
};

// Linear between the closest ranks; `sorted` is not empty.
float Percentile(const std::vector<float>& sorted, double p) {
    const double pos = p * static_cast<double>(sorted.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(std::floor(pos));
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return static_cast<float>(sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - static_cast<double>(lo)));
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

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

constexpr EventType kEventTypes[] = {EventType::creatureUnlocked, EventType::beamUnlocked,
                                     EventType::costumeUnlocked, EventType::playerLevel};

std::vector<Milestone> GradeMilestones(const GameDesignSO& config, Category category) {
    std::vector<Milestone> out;
    if (const auto* list = config.equippables.TryGet(category))
        for (const EquippableDataSO* e : *list)
            if (e && e->equippableGrade) out.push_back({e->equippableGrade->gradeName, {}});
    return out;
}

std::vector<Timeline> BuildTimelines(const GameDesignSO& config, const std::vector<SimulationRun>& runs) {
    std::vector<Timeline> timelines(4);
    timelines[0] = {"Objects unlocked", EventType::creatureUnlocked, {}, {0.13, 0.42, 0.75, 1}};
    for (const EnemyDataSO* o : config.objects)
        timelines[0].milestones.push_back({o ? o->enemyName : "?", {}});
    timelines[1] = {"Beam grades won",
                    EventType::beamUnlocked,
                    GradeMilestones(config, Category::fishingRod),
                    {0.90, 0.45, 0.05, 1}};
    timelines[2] = {"Costume grades won",
                    EventType::costumeUnlocked,
                    GradeMilestones(config, Category::costume),
                    {0.15, 0.60, 0.30, 1}};
    timelines[3] = {"Player levels", EventType::playerLevel, {}, {0.50, 0.25, 0.70, 1}};

    int maxLevel = 0;
    for (const SimulationRun& run : runs)
        if (const auto* points = run.graphEvents.TryGet(EventType::playerLevel))
            for (const auto& p : *points) maxLevel = std::max(maxLevel, std::atoi(p.eventName.c_str()));
    for (int level = 0; level <= maxLevel; ++level)
        timelines[3].milestones.push_back({std::to_string(level), {}});

    for (Timeline& timeline : timelines) {
        for (const SimulationRun& run : runs) {
            const auto* points = run.graphEvents.TryGet(timeline.type);
            if (!points) continue;
            std::vector<bool> seen(timeline.milestones.size(), false);
            for (const auto& p : *points) {
                int index = -1;
                if (timeline.type == EventType::creatureUnlocked) {
                    index = std::atoi(p.eventName.c_str()) - 1;  // labelled with the count unlocked
                } else if (timeline.type == EventType::playerLevel) {
                    index = std::atoi(p.eventName.c_str());
                } else {
                    for (std::size_t i = 0; i < timeline.milestones.size(); ++i)
                        if (timeline.milestones[i].name == p.eventName) index = static_cast<int>(i);
                }
                if (index < 0 || index >= static_cast<int>(seen.size()) || seen[index]) continue;
                seen[index] = true;
                timeline.milestones[index].times.push_back(p.eventTime);
            }
        }
        for (Milestone& m : timeline.milestones) std::sort(m.times.begin(), m.times.end());
    }
    return timelines;
}

void PrintTimelines(const std::vector<Timeline>& timelines, int runs) {
    for (const Timeline& t : timelines) {
        std::printf("%s (m:ss)\n", t.title.c_str());
        std::printf("  %-22s %8s %8s %8s %9s\n", "", "median", "p10", "p90", "reached");
        for (const Milestone& m : t.milestones) {
            const std::string reached = fmt::format("{}/{}", m.times.size(), runs);
            if (m.times.empty()) {
                std::printf("  %-22s %8s %8s %8s %9s\n", m.name.c_str(), "-", "-", "-", reached.c_str());
                continue;
            }
            std::printf("  %-22s %8s %8s %8s %9s\n", m.name.c_str(),
                        GameSimulator::FormatTime(Percentile(m.times, 0.5)).c_str(),
                        GameSimulator::FormatTime(Percentile(m.times, 0.1)).c_str(),
                        GameSimulator::FormatTime(Percentile(m.times, 0.9)).c_str(), reached.c_str());
        }
    }
}

void WriteRunsCsv(const fs::path& path, const std::vector<SimulationRun>& runs) {
    std::ofstream csv(path, std::ios::binary);
    csv << "run,event,time,label\n";
    for (const SimulationRun& run : runs)
        for (EventType type : kEventTypes)
            if (const auto* points = run.graphEvents.TryGet(type))
                for (const auto& p : *points)
                    csv << run.runIndex << ',' << EventName(type) << ',' << fmt::format("{}", p.eventTime)
                        << ',' << CsvField(p.eventName) << '\n';
    csv.flush();
    if (!csv) throw std::runtime_error(path.string() + ": cannot be written");
}

// One panel per timeline: a row per milestone, the band from the 10th to the 90th percentile
// of the time it was reached, the median as a dot. Only milestones that at least half the runs
// reached are joined by the line: the median of a few lucky runs would make it run backwards.
bool PlotTimelines(const fs::path& base, const std::vector<Timeline>& timelines, int runs, int minutes,
                   std::string& error) {
    const double width = 1100, left = 190, right = 90, rowHeight = 22, panelTop = 50, panelBottom = 44,
                 legend = 40;
    std::vector<double> heights;
    double total = 20 + legend;
    for (const Timeline& t : timelines) {
        heights.push_back(panelTop + panelBottom +
                          rowHeight * static_cast<double>(std::max<std::size_t>(t.milestones.size(), 1)));
        total += heights.back();
    }
    PlotCanvas canvas(static_cast<int>(width), static_cast<int>(total));
    const PlotColor ink{0.15, 0.15, 0.15, 1}, faint{0.60, 0.60, 0.60, 1}, grid{0.88, 0.88, 0.88, 1};
    const double plotW = width - left - right;
    // A boss fight begun just before the budget ends finishes after it: the axis runs on to it.
    float latest = 0;
    for (const Timeline& t : timelines)
        for (const Milestone& m : t.milestones)
            if (!m.times.empty()) latest = std::max(latest, m.times.back());
    minutes = std::max({minutes, 1, static_cast<int>(std::ceil(latest / 60.0f))});
    const double seconds = minutes * 60.0;
    const int step = std::max(1, static_cast<int>(std::ceil(minutes / 12.0)));
    const auto reachedByHalf = [runs](const Milestone& m) {
        return 2 * m.times.size() >= static_cast<std::size_t>(runs);
    };

    // The key, once for every panel.
    double lx = left;
    const double ly = 26;
    const PlotColor keyColor{0.35, 0.35, 0.35, 1};
    canvas.Text(10, ly + 4, fmt::format("{} run{}", runs, runs == 1 ? "" : "s"), 13, ink,
                PlotCanvas::Align::left, true);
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
        const auto x = [&](double s) { return left + plotW * std::clamp(s / seconds, 0.0, 1.0); };
        for (int m = 0; m <= minutes; m += step) {
            canvas.Line(x(m * 60.0), y0, x(m * 60.0), y1, grid);
            canvas.Text(x(m * 60.0), y1 + 16, fmt::format("{}m", m), 11, ink, PlotCanvas::Align::centre);
        }
        canvas.Line(left, y1, left + plotW, y1, ink);
        canvas.Line(left, y0, left, y1, ink);
        std::vector<std::pair<double, double>> medians;
        for (std::size_t i = 0; i < t.milestones.size(); ++i) {
            const Milestone& m = t.milestones[i];
            const double y =
                y1 - rowHeight * (static_cast<double>(i) + 0.5);  // first milestone at the bottom
            const bool most = reachedByHalf(m);
            canvas.Text(left - 8, y + 4, m.name, 11, most ? ink : faint, PlotCanvas::Align::right);
            canvas.Text(left + plotW + 8, y + 4, fmt::format("{}/{}", m.times.size(), runs), 11,
                        most ? ink : faint);
            if (m.times.empty()) continue;
            const double p10 = x(Percentile(m.times, 0.1)), p90 = x(Percentile(m.times, 0.9));
            PlotColor band = t.color;
            band.a = most ? 0.30 : 0.12;
            canvas.FillRect(p10, y - 6, std::max(p90 - p10, 2.0), 12, band);
            const double median = x(Percentile(m.times, 0.5));
            if (most) {
                medians.push_back({median, y});
            } else {
                canvas.Ring(median, y, 4, t.color);
            }
        }
        canvas.Polyline(medians, t.color, 1.5);
        for (const auto& [mx, my] : medians) canvas.Circle(mx, my, 4, t.color);
        canvas.Text(left + plotW / 2, y1 + 34, "simulated play time (minutes)", 12, ink,
                    PlotCanvas::Align::centre);
        top += heights[k];
    }
    return canvas.Save(base.string(), error);
}

void ShowProgress(int finished, int runs) {
    const int width = 40;
    const int filled = runs > 0 ? finished * width / runs : width;
    std::fprintf(stderr, "\r[%s%s] %d/%d runs", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), '.').c_str(), finished, runs);
    if (finished >= runs) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

int Simulate(const Options& o) {
    if (o.runs < 1) throw std::invalid_argument("--runs must be at least 1, not " + std::to_string(o.runs));
    if (o.minutes < 1)
        throw std::invalid_argument("--minutes must be at least 1, not " + std::to_string(o.minutes));
    if (o.threads < 0) throw std::invalid_argument("--threads cannot be negative");
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec || !fs::is_directory(o.out))
        throw std::invalid_argument("--out " + o.out + ": cannot make the folder");

    engine::ZTAnalytics::SetFileEnabled(false);
    // Design data the simulator cannot run on is bad input, like a bad option.
    auto content = tools::DesignContent::Load(o.content);
    if (!content) return 2;
    GameDesignSO& config = content->config();
    PlayerStatDataSO* const* power = config.playerStats.TryGet(PlayerStatType::pullPower);
    ResourceDataSO* coins = power && *power ? (*power)->statUpgradeResource : nullptr;
    const std::vector<std::string> faults = GameSimulator::CheckDesign(config, coins);
    for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (!faults.empty()) return 2;

    GameSimulator settings;
    settings.gameDesignSO = &config;
    settings.coinsData = coins;
    settings.maxSimulateTimeMinutes = o.minutes;
    settings.spendGems = !o.noGems;
    settings.upgradePlayerLevel = !o.noLevels;
    settings.randomSeed = o.seed;

    const int threads =
        o.threads > 0 ? o.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool bar = o.runs > 1 && isatty(STDERR_FILENO);
    const std::vector<SimulationRun> runs = SimulationBatch::Run(
        settings, o.runs, threads,
        bar ? [&](int finished) { ShowProgress(finished, o.runs); } : std::function<void(int)>{});

    if (o.runs == 1) {
        std::printf("%s\n", runs.front().resultLog.c_str());
    }
    const std::vector<Timeline> timelines = BuildTimelines(config, runs);
    if (o.runs > 1) PrintTimelines(timelines, o.runs);

    const fs::path csv = fs::path(o.out) / "runs.csv";
    WriteRunsCsv(csv, runs);
    std::string error;
    const fs::path plot = fs::path(o.out) / "timelines";
    if (PlotTimelines(plot, timelines, o.runs, o.minutes, error)) {
        std::fprintf(stderr, "wrote %s, %s.png and %s.svg\n", csv.string().c_str(), plot.string().c_str(),
                     plot.string().c_str());
    } else {
        std::fprintf(stderr, "wrote %s; %s\n", csv.string().c_str(), error.c_str());
        if (PlotCanvas::Available()) return 1;
    }
    return 0;
}

const tools::RegisterCommand registerSimulate{{
    "simulate",
    "Play the design by itself in fast time: when each object, beam and costume grade and player level is "
    "reached",
    [](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Options>();
        app.add_option("--runs", o->runs, "runs that differ only in their random draws")
            ->capture_default_str();
        app.add_option("--minutes", o->minutes, "simulated play time of a run")->capture_default_str();
        app.add_option("--seed", o->seed, "seed of the random draws; run i draws from (seed, i)")
            ->capture_default_str();
        app.add_flag("--no-gems", o->noGems, "never spend gems on random boxes");
        app.add_flag("--no-levels", o->noLevels, "experience never turns into player levels");
        app.add_option("--threads", o->threads,
                       "worker threads, 0 for every core (results do not depend on it)")
            ->capture_default_str();
        app.add_option("--out", o->out, "folder for runs.csv and the timeline plots")->capture_default_str();
        app.add_option("--content", o->content, "content folder holding GameDesign.json and MyResources/")
            ->capture_default_str();
        return [o]() { return Simulate(*o); };
    },
}};

}  // namespace
