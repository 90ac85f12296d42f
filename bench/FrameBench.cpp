// One frame of the full scene as the game plays it: the update and the software render on an
// offscreen surface of the reference size (goal: well under 4 ms on one core), and the two
// halves on their own to tell where the time goes.
#include <benchmark/benchmark.h>

#ifdef BEAMCALLER_HAVE_SDL
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Scene/GameScene.h"

namespace {

// The scene of a screenshot run: autoplayed, fixed frames, a scratch data folder.
class LiveScene {
public:
    LiveScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "beamcaller-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            dataDir_ = pattern;
            ::setenv("BEAMCALLER_DATA_DIR", pattern.c_str(), 1);
        }
        engine::SdlWindow::Options options;
        options.offscreen = true;
        std::string error;
        if (!window_.Open(options, error)) {
            error_ = error;
            return;
        }
        engine::TextureLibrary::Clear();
        engine::SdlImageLoader::Install((std::filesystem::path(BEAMCALLER_CONTENT_DIR) / "Art").string());
        engine::Time::SetClock([this] { return static_cast<double>(frame_) * dt; });
        engine::Random::InitState(1);
        GameSceneOptions scene;
        scene.autoplay = true;
        engine::Scene::Load([&] { BuildGameScene(scene); });
        // Past the first summons, so the beam, particles and a half-built object are on screen.
        for (int i = 0; i < 240; ++i) Update();
        window_.Render();
    }
    ~LiveScene() {
        engine::Scene::Reset();
        engine::TextureLibrary::SetLoader(nullptr);
        engine::TextureLibrary::Clear();
        engine::Time::SetClock(nullptr);
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }

    void Update() {
        engine::Scene::Frame(dt);
        ++frame_;
    }
    void Render() { window_.Render(); }
    const std::string& error() const { return error_; }

    static constexpr float dt = 1.0f / 60;

private:
    engine::SdlWindow window_;
    long frame_ = 0;
    std::string dataDir_;
    std::string error_;
};

LiveScene& Live() {
    static LiveScene scene;
    return scene;
}

void BM_Frame(benchmark::State& state) {
    LiveScene& scene = Live();
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    for (auto _ : state) {
        scene.Update();
        scene.Render();
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_FrameUpdate(benchmark::State& state) {
    LiveScene& scene = Live();
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    for (auto _ : state) scene.Update();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMillisecond);

void BM_FrameRender(benchmark::State& state) {
    LiveScene& scene = Live();
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    for (auto _ : state) scene.Render();
}
BENCHMARK(BM_FrameRender)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
