// The real game scene on fixed 60 fps frames with the autoplayer, as `beamcaller --headless`
// runs it, from a new player's first frame. Goals: an hour of play (216 000 frames) in under
// two seconds on one core, i.e. at least 110 000 simulated frames per second, and flat: over
// three hours the dearest simulated minute costs at most 1.5 times the median one. The
// instruction count per frame, which load does not change, is scripts/bench-frame.sh.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/ZTAnalytics.h"
#include "game/Scene/GameScene.h"

namespace {

constexpr int kFps = 60;

// Saves are written whole and flushed to disk as in the game; a memory-backed folder keeps
// the disk out of a figure about frames.
std::filesystem::path FreshDataFolder() {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "beamcaller-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    ::setenv("BEAMCALLER_DATA_DIR", pattern.c_str(), 1);
    return pattern;
}

constexpr double kTargetFramesPerSecond = 110000;
constexpr double kTargetMinuteRatio = 1.5;

struct Run {
    std::filesystem::path folder;
    long frame = 0;
};

void BeginRun(Run& run, float dt) {
    run.folder = FreshDataFolder();
    run.frame = 0;
    engine::Time::SetClock([&run, dt] { return static_cast<double>(run.frame) * dt; });
    engine::Random::InitState(1);
    GameSceneOptions options;
    options.contentDir = BEAMCALLER_CONTENT_DIR;
    options.autoplay = true;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
}

void EndRun(Run& run) {
    benchmark::DoNotOptimize(DescribeGameState());
    engine::Scene::Reset();
    engine::Time::SetClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(run.folder, ec);
}

void BM_HeadlessScene(benchmark::State& state) {
    const long frames = state.range(0) * kFps;
    const float dt = 1.0f / kFps;
    long simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Run run;
        BeginRun(run, dt);
        state.ResumeTiming();

        for (run.frame = 0; run.frame < frames; ++run.frame) engine::Scene::Frame(dt);

        state.PauseTiming();
        EndRun(run);
        simulated += frames;
        state.ResumeTiming();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(simulated), benchmark::Counter::kIsRate);
    state.counters["target frames/s"] = kTargetFramesPerSecond;
}

// Processor time of this thread: other programs on a loaded machine do not count in it.
double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The counts of the state line that moved during a minute ("creaturesSummoned +9 ..."): what
// the automatic player did in it.
std::string WhatHappened(const nlohmann::json& before, const nlohmann::json& after) {
    std::string moved;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!it->is_number_integer() || !before.contains(it.key()) || it.key() == "frame" ||
            it.key() == "frames")
            continue;
        const long delta = it->get<long>() - before[it.key()].get<long>();
        if (delta != 0) moved += " " + it.key() + (delta > 0 ? " +" : " ") + std::to_string(delta);
    }
    return moved.empty() ? " nothing counted" : moved;
}

// Each simulated minute timed on its own (processor time); the dearest against the median,
// in the same run. Each minute's cost is printed against the median, and the dearest minutes
// with what the player did in them, so a dear minute can be found and explained.
void BM_HeadlessMinutes(benchmark::State& state) {
    const long minutes = state.range(0);
    const float dt = 1.0f / kFps;
    std::vector<double> costs;
    std::vector<std::string> happened;
    for (auto _ : state) {
        Run run;
        BeginRun(run, dt);
        costs.clear();
        happened.clear();
        nlohmann::json before = DescribeGameState();
        for (long m = 0; m < minutes; ++m) {
            const double begin = ThreadSeconds();
            for (long end = run.frame + 60L * kFps; run.frame < end; ++run.frame) engine::Scene::Frame(dt);
            costs.push_back(ThreadSeconds() - begin);
            nlohmann::json after = DescribeGameState();
            happened.push_back(WhatHappened(before, after));
            before = std::move(after);
        }
        EndRun(run);
    }
    std::vector<double> sorted = costs;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double dearest = sorted.empty() ? 0 : sorted.back();
    state.counters["dearest/median minute"] = median > 0 ? dearest / median : 0;
    state.counters["target ratio"] = kTargetMinuteRatio;
    // The first twelve minutes, where a new player summons most often, against the median.
    const std::size_t early = std::min<std::size_t>(12, costs.size());
    double earlySum = 0;
    for (std::size_t m = 0; m < early; ++m) earlySum += costs[m];
    state.counters["minutes 1-12 mean/median"] = early > 0 && median > 0 ? earlySum / early / median : 0;
    state.counters["dearest minute"] =
        static_cast<double>(std::max_element(costs.begin(), costs.end()) - costs.begin() + 1);
    if (median <= 0) return;

    std::printf("BM_HeadlessMinutes: median minute %.1f ms; each minute / median, 20 a row:\n", median * 1e3);
    for (std::size_t m = 0; m < costs.size(); ++m)
        std::printf("%s%4.2f%s", m % 20 == 0 ? "  " : " ", costs[m] / median,
                    m % 20 == 19 || m + 1 == costs.size() ? "\n" : "");
    std::vector<std::size_t> order(costs.size());
    for (std::size_t m = 0; m < order.size(); ++m) order[m] = m;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });
    std::printf("BM_HeadlessMinutes: the dearest minutes, with what the player did in them:\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(8, order.size()); ++i)
        std::printf("  minute %zu: %.1f ms (%.2f x median):%s\n", order[i] + 1, costs[order[i]] * 1e3,
                    costs[order[i]] / median, happened[order[i]].c_str());
    std::printf("  a median minute (%zu):%s\n", order[order.size() / 2] + 1,
                happened[order[order.size() / 2]].c_str());
    std::printf("  the cheapest minute (%zu, %.2f x median):%s\n", order.back() + 1,
                costs[order.back()] / median, happened[order.back()].c_str());
    std::fflush(stdout);
}
BENCHMARK(BM_HeadlessMinutes)->Arg(180)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK(BM_HeadlessScene)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
