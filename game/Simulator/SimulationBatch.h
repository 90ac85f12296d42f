#pragma once
// Many simulator runs shared out over threads. Run i draws from the stream (seed, i) alone,
// so the results are the same whatever the number of threads.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/Simulator/GameSimulator.h"
#include "game/Utility/SDictionary.h"

struct SimulationRun {
    int runIndex = 0;
    GameSimulator::PlayerStat playerStat;
    SDictionary<GameSimulator::GraphEventType, std::vector<GameSimulator::GraphPoint>> graphEvents;
    std::string resultLog;
    int unlockedObjects = 0;
    int combines = 0;
};

class SimulationBatch {
public:
    // Runs `runs` copies of the settings of `settings` on up to `threads` threads (at least one).
    // `progress` is called on the calling thread with the number of finished runs.
    static std::vector<SimulationRun> Run(const GameSimulator& settings, int runs, int threads,
                                          const std::function<void(int finished)>& progress = {});
    // The runs `indices` alone (a slice of a bigger batch), in that order.
    static std::vector<SimulationRun> Run(const GameSimulator& settings, const std::vector<int>& indices,
                                          int threads,
                                          const std::function<void(int finished)>& progress = {});
    // Runs job(0) ... job(workers - 1) at once, the calling thread among them, and returns when
    // all are done: threads the caller keeps, lent to a batch.
    using Spread = std::function<void(int workers, const std::function<void(int worker)>& job)>;
    // The runs `indices`, each handed to `take` with its place in `indices` on the thread that
    // played it, so whatever the caller keeps of a run is made in parallel too. The runs play on
    // `spread`'s threads when it is given and no progress is shown, else on threads of the batch.
    static void ForEach(const GameSimulator& settings, const std::vector<int>& indices, int threads,
                        const std::function<void(std::size_t slot, SimulationRun&& run)>& take,
                        const std::function<void(int finished)>& progress = {}, const Spread& spread = {});
};
