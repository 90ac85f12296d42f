#pragma once
// The real scene played on fixed frames without a display: what `beamcaller --headless` runs,
// and what the design tool's game player runs once per simulated player.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/Scene/GameScene.h"

struct HeadlessSessionOptions {
    GameSceneOptions scene;
    double seconds = 5.0;
    int fps = 60;
    std::uint64_t seed = 1;
    // Called with the state before the scene goes, and with it the last durable save: the
    // caller can hand the state on without waiting for the disk.
    std::function<void(const nlohmann::json& state)> beforeLastSave;
};

// Loads the scene, runs up to `seconds` of frames and returns DescribeGameState() of the last
// one with the number of frames run. After each frame `afterFrame` (when given) is called with
// the game time played so far; returning false ends the session early. The clock follows the
// frames, so a session with the same options replays exactly.
nlohmann::json RunHeadlessSession(const HeadlessSessionOptions& options,
                                  const std::function<bool(double playedSeconds)>& afterFrame = {});
