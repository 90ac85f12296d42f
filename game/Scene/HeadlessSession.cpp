/*
 * Loads the game scene and steps it with a fixed time step on a clock driven by the frame count,
 * then returns a description of where it ended.
 */
#include "game/Scene/HeadlessSession.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

nlohmann::json RunHeadlessSession(const HeadlessSessionOptions& options,
                                  const std::function<bool(double playedSeconds)>& afterFrame) {
    const int fps = options.fps > 0 ? options.fps : 60;
    const float dt = 1.0f / static_cast<float>(fps);
    // Rounds to the nearest frame: 5 seconds at 60 fps give 300.5, cut to 300.
    const long frames = static_cast<long>(options.seconds * fps + 0.5);

    // Deterministic: the wall clock follows the fixed frames.
    long frame = 0;
    // The clock reads the local frame counter by reference, so it has to be unset before this
    // function returns.
    engine::Time::SetClock([&frame, dt] { return static_cast<double>(frame) * dt; });
    engine::Random::InitState(options.seed);
    engine::Scene::Load([&] { BuildGameScene(options.scene); });

    long played = 0;
    for (frame = 0; frame < frames;) {
        engine::Scene::Frame(dt);
        played = ++frame;
        if (afterFrame && !afterFrame(static_cast<double>(frame) * dt)) break;
    }

    nlohmann::json state = DescribeGameState();
    state["frames"] = played;
    float masterVolumeDb = 0;
    engine::AudioMixer::Main().GetFloat("MainVolume", masterVolumeDb);
    state["masterVolumeDb"] = masterVolumeDb;
    if (options.beforeLastSave) options.beforeLastSave(state);
    engine::Scene::Reset();
    engine::Time::SetClock(nullptr);
    return state;
}
