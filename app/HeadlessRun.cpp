#include "app/HeadlessRun.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/Scene/GameScene.h"

int RunHeadless(const HeadlessOptions& options, std::ostream& out) {
    const float dt = 1.0f / static_cast<float>(options.fps);
    const long frames = static_cast<long>(options.seconds * options.fps + 0.5);

    // Deterministic: the wall clock follows the fixed frames.
    long frame = 0;
    engine::Time::SetClock([&frame, dt] { return static_cast<double>(frame) * dt; });
    engine::Random::InitState(options.seed);

    GameSceneOptions sceneOptions;
    sceneOptions.contentDir = options.contentDir;
    sceneOptions.autoplay = options.autoplay;
    sceneOptions.tutorial = options.tutorial;
    sceneOptions.headless = true;
    engine::Scene::Load([&] { BuildGameScene(sceneOptions); });

    for (frame = 0; frame < frames; ++frame) engine::Scene::Frame(dt);

    nlohmann::json state = DescribeGameState();
    state["frames"] = frames;
    out << state.dump() << std::endl;
    engine::Scene::Reset();
    engine::Time::SetClock(nullptr);
    return 0;
}
