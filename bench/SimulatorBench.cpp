// One simulated run of the shipped design, the hundred-run batch designers ask for, and the
// ten thousand runs of a close look spread over every core (goal: the whole command under half a
// second on 15 cores at 80 % parallel efficiency, which scripts/bench-sims.sh times against one
// thread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Simulator/GameSimulator.h"
#include "game/Simulator/SimulationBatch.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

namespace {

struct ShippedDesign {
    ShippedDesign() {
        RegisterDesignKinds();
        database = engine::AssetDatabase::Load(BEAMCALLER_CONTENT_DIR);
        registry.Register(*database);
        ScriptableSaveManager::instance = &registry;
        GameDesignSO* config = database->Root<GameDesignSO>();
        GameDesign::SetConfig(config);
        settings.gameDesignSO = config;
        settings.coinsData = config->playerStats.at(PlayerStatType::pullPower)->statUpgradeResource;
        settings.writeToLog = false;
    }
    std::unique_ptr<engine::AssetDatabase> database;
    ScriptableSaveManager registry;
    GameSimulator settings;
};

ShippedDesign& Design() {
    static ShippedDesign design;
    return design;
}

void BM_SimulatedRun(benchmark::State& state) {
    GameSimulator simulator;
    simulator.CopySettingsFrom(Design().settings);
    for (auto _ : state) {
        simulator.runIndex += 1;
        simulator.SimulateSteps();
        benchmark::DoNotOptimize(simulator.playerStat.playTime);
    }
}
BENCHMARK(BM_SimulatedRun)->Unit(benchmark::kMillisecond);

void BM_HundredRuns(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulationBatch::Run(Design().settings, 100, threads).size());
}
BENCHMARK(BM_HundredRuns)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TenThousandRunsOnEveryCore(benchmark::State& state) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulationBatch::Run(Design().settings, 10000, threads).size());
    state.counters["threads"] = threads;
}
BENCHMARK(BM_TenThousandRunsOnEveryCore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The ceiling for the batch's efficiency on this machine: the same arithmetic loop on each of
// N threads at once, against one thread alone. Shared caches, the cores' clock under load
// and whatever else runs show here as well; scripts/bench-sims.sh prints the ratio.
void BM_ComputeCeiling(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::thread> pool;
        std::vector<std::uint64_t> sums(static_cast<std::size_t>(threads) * 8);
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&sums, t] {
                std::uint64_t x = 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(t);
                for (int i = 0; i < 40'000'000; ++i) x = x * 6364136223846793005ull + (x >> 29);
                sums[static_cast<std::size_t>(t) * 8] = x;  // a cache line each
            });
        for (std::thread& t : pool) t.join();
        benchmark::DoNotOptimize(sums.data());
    }
}
BENCHMARK(BM_ComputeCeiling)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
