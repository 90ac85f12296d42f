// What saving costs while the game plays: the real game scene with the autoplayer, as
// `beamcaller --headless` runs it. Goal: at most one durable write a second of real time.
// Each figure stands beside what writing every frame that changed the record would cost,
// counted in the same run (the frames that ended with the record marked).
//   real time: the save's clock follows the frames, as for a player at 60 fps
//   headless:  frames as fast as they go, on the real clock
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "game/Scene/GameScene.h"
#include "game/Utility/SaveLoadManager.h"

namespace {

constexpr int kFps = 60;
constexpr double kTargetWritesPerSecond = 1.0;

std::filesystem::path FreshDataFolder() {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "beamcaller-cadence-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    ::setenv("BEAMCALLER_DATA_DIR", pattern.c_str(), 1);
    return pattern;
}

void Play(benchmark::State& state, bool realTime) {
    const long frames = state.range(0) * 60 * kFps;
    const float dt = 1.0f / kFps;
    SaveLoadManager::Counts& counts = SaveLoadManager::counts();
    double realSeconds = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = FreshDataFolder();
        long frame = 0;
        engine::Time::SetClock([&frame, dt] { return static_cast<double>(frame) * dt; });
        const SaveLoadManager::Clock realClock = SaveLoadManager::wallClock();
        if (realTime) SaveLoadManager::wallClock() = [&frame, dt] { return static_cast<double>(frame) * dt; };
        engine::Random::InitState(1);
        GameSceneOptions options;
        options.contentDir = BEAMCALLER_CONTENT_DIR;
        options.autoplay = true;
        options.headless = true;
        counts.markedFrames = counts.serializations = counts.durableWrites = 0;
        const auto begin = std::chrono::steady_clock::now();
        engine::Scene::Load([&] { BuildGameScene(options); });
        for (frame = 0; frame < frames; ++frame) engine::Scene::Frame(dt);
        engine::Scene::Reset();  // the last write, as when the game quits
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        realSeconds = realTime ? static_cast<double>(frames) * dt : elapsed;
        SaveLoadManager::wallClock() = realClock;
        engine::Time::SetClock(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    const double minutes = static_cast<double>(state.range(0));
    state.counters["marked frames/sim min"] = static_cast<double>(counts.markedFrames) / minutes;
    state.counters["serializations/sim min"] = static_cast<double>(counts.serializations) / minutes;
    state.counters["writes/real s"] = static_cast<double>(counts.durableWrites) / realSeconds;
    state.counters["every-frame writes/real s"] = static_cast<double>(counts.markedFrames) / realSeconds;
    state.counters["target writes/real s"] = kTargetWritesPerSecond;
}

void BM_SaveCadenceRealTime(benchmark::State& state) {
    Play(state, true);
}
BENCHMARK(BM_SaveCadenceRealTime)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SaveCadenceHeadless(benchmark::State& state) {
    Play(state, false);
}
BENCHMARK(BM_SaveCadenceHeadless)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
