// The real game scene on fixed 60 fps frames with the autoplayer, as `beamcaller --headless`
// runs it, from a new player's first frame. Goal: an hour of play (216 000 frames) in under
// five seconds on one core, i.e. at least 43 200 simulated frames per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

void BM_HeadlessScene(benchmark::State& state) {
    const long frames = state.range(0) * kFps;
    const float dt = 1.0f / kFps;
    long simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = FreshDataFolder();
        long frame = 0;
        engine::Time::SetClock([&frame, dt] { return static_cast<double>(frame) * dt; });
        engine::Random::InitState(1);
        GameSceneOptions options;
        options.contentDir = BEAMCALLER_CONTENT_DIR;
        options.autoplay = true;
        options.headless = true;
        engine::Scene::Load([&] { BuildGameScene(options); });
        state.ResumeTiming();

        for (frame = 0; frame < frames; ++frame) engine::Scene::Frame(dt);

        state.PauseTiming();
        benchmark::DoNotOptimize(DescribeGameState());
        engine::Scene::Reset();
        engine::Time::SetClock(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        simulated += frames;
        state.ResumeTiming();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(simulated), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessScene)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
