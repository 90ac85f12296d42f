#pragma once
// The real game as a player model: each run is a new player in the headless scene that
// `beamcaller --headless --tutorial` plays, with its automatic player, watched frame by frame
// for the same milestones the model reports. The scene is one per process, so every run is a
// process of its own, forked from this one, up to `threads` at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/SimulationResults.h"

namespace tools {

struct GamePlayerOptions {
    std::string contentDir;
    int minutes = 10;
    std::uint64_t seed = 1;  // run i plays as `beamcaller --headless --tutorial --seed (seed + i)`
    int threads = 1;
};

// The seed of run `index`'s session.
std::uint64_t GameRunSeed(std::uint64_t seed, int index);

// Plays the runs `indices` and returns their records in that order. `progress` is called with
// the number of finished runs. Throws std::runtime_error naming the run when one fails.
std::vector<RunRecord> PlayGameRuns(const GamePlayerOptions& options, const std::vector<int>& indices,
                                    const std::function<void(int finished)>& progress = {});

}  // namespace tools
