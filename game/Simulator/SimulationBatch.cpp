/*
 * Plays a list of simulator runs and hands each result to a callback. Both Run overloads end in
 * ForEach, which plays on the calling thread alone, on lent threads or on a pool of its own.
 * Workers share only the settings, which they read, and two atomic counters: one gives out the
 * next place in the list, the other counts finished runs. The caller's `take` must bear being
 * called from several threads at once.
 */
#include "game/Simulator/SimulationBatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/Utility/GameDesign.h"

namespace {

// Builds a fresh simulator for the run, so no player state carries over from another run or from
// `settings`.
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
    // Sized up front so that workers write to separate slots, without a lock and in the order of
    // `indices`.
    std::vector<SimulationRun> results(indices.size());
    ForEach(
        settings, indices, threads,
        [&](std::size_t slot, SimulationRun&& run) { results[slot] = std::move(run); }, progress);
    return results;
}

void SimulationBatch::ForEach(const GameSimulator& settings, const std::vector<int>& indices, int threads,
                              const std::function<void(std::size_t, SimulationRun&&)>& take,
                              const std::function<void(int)>& progress, const Spread& spread) {
    const int runs = static_cast<int>(indices.size());
    if (runs == 0) return;
    // Published once here, so the workers only ever read it.
    GameDesign::SetConfig(settings.gameDesignSO);
    // The early return above keeps runs at 1 or more, which clamp needs for a valid range.
    threads = std::clamp(threads, 1, runs);
    if (threads == 1) {
        for (int i = 0; i < runs; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            take(slot, RunOne(settings, indices[slot]));
            if (progress) progress(i + 1);
        }
        return;
    }

    // Runs are handed out one at a time: they differ in length, and a run costs far more than
    // taking the next index.
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    std::mutex mutex;
    std::condition_variable done;
    auto work = [&] {
        // With 5 runs and 2 workers, places 0 to 4 go out once each; the workers then draw 5 and 6
        // and stop.
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < runs;) {
            const auto slot = static_cast<std::size_t>(i);
            take(slot, RunOne(settings, indices[slot]));
            // Counted only after `take` has returned. The last run notifies under the mutex, so
            // the signal cannot fall between the waiter's check and its sleep.
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == runs) {
                std::lock_guard lock(mutex);
                done.notify_all();
            }
        }
    };
    if (spread && !progress) {
        spread(threads, [&](int) { work(); });
        return;
    }
    // The calling thread plays too, unless it has progress to show.
    const int spawned = progress ? threads : threads - 1;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(spawned));
    for (int t = 0; t < spawned; ++t) pool.emplace_back(work);
    if (progress) {
        std::unique_lock lock(mutex);
        // Starting `shown` at -1 makes the first report come even with 0 runs finished. Only the
        // last run notifies, so the 100 ms timeout is what brings the reports in between.
        for (int shown = -1; finished.load() < runs;) {
            const int now = finished.load();
            if (now != shown) progress(shown = now);
            done.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished.load() >= runs; });
        }
    } else {
        work();
    }
    // The workers hold references to this call's locals, so they must end before it returns.
    for (std::thread& t : pool) t.join();
    // The loop can end without having shown the full count.
    if (progress) progress(runs);
}
