#include "game/Simulator/SimulationBatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "game/Utility/GameDesign.h"

namespace {

SimulationRun RunOne(const GameSimulator& settings, int index) {
    GameSimulator simulator;
    simulator.CopySettingsFrom(settings);
    simulator.runIndex = index;
    simulator.writeToLog = false;
    simulator.SimulateSteps();
    SimulationRun run;
    run.runIndex = index;
    run.playerStat = simulator.playerStat;
    run.graphEvents = std::move(simulator.graphEvents);
    run.resultLog = std::move(simulator.resultLog);
    run.unlockedObjects = simulator.UnlockedObjectsCount();
    run.combines = simulator.combines;
    return run;
}

}  // namespace

std::vector<SimulationRun> SimulationBatch::Run(const GameSimulator& settings, int runs, int threads,
                                                const std::function<void(int)>& progress) {
    std::vector<int> indices(static_cast<std::size_t>(std::max(runs, 0)));
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    return Run(settings, indices, threads, progress);
}

std::vector<SimulationRun> SimulationBatch::Run(const GameSimulator& settings,
                                                const std::vector<int>& indices, int threads,
                                                const std::function<void(int)>& progress) {
    const int runs = static_cast<int>(indices.size());
    std::vector<SimulationRun> results(indices.size());
    if (results.empty()) return results;
    // Published once here, so the workers only ever read it.
    GameDesign::SetConfig(settings.gameDesignSO);
    threads = std::clamp(threads, 1, runs);

    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    auto work = [&] {
        for (int i; (i = next.fetch_add(1)) < runs;) {
            results[static_cast<std::size_t>(i)] = RunOne(settings, indices[static_cast<std::size_t>(i)]);
            finished.fetch_add(1);
        }
    };
    if (threads == 1) {
        for (int i = 0; i < runs; ++i) {
            results[static_cast<std::size_t>(i)] = RunOne(settings, indices[static_cast<std::size_t>(i)]);
            if (progress) progress(i + 1);
        }
        return results;
    }
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (int shown = -1; progress && finished.load() < runs;) {
        const int now = finished.load();
        if (now != shown) progress(shown = now);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread& t : pool) t.join();
    if (progress) progress(runs);
    return results;
}
