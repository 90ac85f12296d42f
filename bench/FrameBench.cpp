// One frame of the full scene as the game plays it: the update and the software render on an
// offscreen canvas of the reference size (goal: well under 4 ms on one core). Every run plays
// the same ten seconds from a fresh scene (beam, particles, an object coming alive), so runs
// compare. Beside it: the same frames painted whole every time (the worst case, as if every
// pixel changed), and the two halves on their own.
#include <benchmark/benchmark.h>

#ifdef BEAMCALLER_HAVE_SDL
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/draw/PictureLoader.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/TextureLibrary.h"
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
        engine::PictureLoader::Install((std::filesystem::path(BEAMCALLER_CONTENT_DIR) / "Art").string());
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
    void PaintWhole() {
        if (engine::SceneRenderer* r = window_.renderer()) r->SetDamageTracking(false);
    }
    const std::string& error() const { return error_; }

    static constexpr float dt = 1.0f / 60;

private:
    engine::SdlWindow window_;
    long frame_ = 0;
    std::string dataDir_;
    std::string error_;
};

constexpr int kFrames = 600;  // ten seconds of play

void BM_Frame(benchmark::State& state) {
    LiveScene scene;
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    if (state.range(0) == 0) scene.PaintWhole();
    for (auto _ : state) {
        scene.Update();
        scene.Render();
    }
}
BENCHMARK(BM_Frame)
    ->ArgName("changedTilesOnly")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_FrameUpdate(benchmark::State& state) {
    LiveScene scene;
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    for (auto _ : state) scene.Update();
}
BENCHMARK(BM_FrameUpdate)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// A frame where nothing moved: the floor under every frame.
void BM_FrameRenderStill(benchmark::State& state) {
    LiveScene scene;
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    for (auto _ : state) scene.Render();
}
BENCHMARK(BM_FrameRenderStill)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
