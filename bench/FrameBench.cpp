// One frame of the full scene as the game plays it: the update and the software render on an
// offscreen canvas of the reference size. Every run plays the same ten seconds from a fresh
// scene (beam, particles, an object coming alive), so runs compare. Beside it: the same frames
// painted whole every time (the worst case, as if every pixel changed), a player past the
// tutorial where only the beam and the summoning move, and the two halves on their own.
// The counter `memsets` is the mean render alone over a fill of a screen-sized buffer timed
// in the same run: the figure that compares across machines and loads.
#include <benchmark/benchmark.h>

#ifdef BEAMCALLER_HAVE_SDL
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/draw/PictureLoader.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Data/GameDesignSO.h"
#include "game/Player/PlayerController.h"
#include "game/Scene/GameScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Utility/GameDesign.h"

namespace {

// The scene of a screenshot run: autoplayed, fixed frames, a scratch data folder.
class LiveScene {
public:
    // `holding`: a player past the tutorial who only holds the pointer on the field.
    explicit LiveScene(bool holding = false) {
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
        scene.autoplay = !holding;
        engine::Scene::Load([&] { BuildGameScene(scene); });
        if (holding) {
            TutorialManager* tutorial = TutorialManager::Instance();
            GameDesignSO* config = GameDesign::Config();
            if (tutorial && config)
                tutorial->currentTutorialPhase = static_cast<int>(config->tutorialPhases.size());
            holding_ = true;
        }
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
        // Held; let go for a frame whenever a press is needed to start summoning again.
        if (holding_) {
            PlayerController* player = PlayerController::Instance();
            const bool idle = player && player->summoningState == PlayerController::SummoningState::idle;
            held_ = !(idle && held_);
            engine::Input::SetPointer(held_, {540, 960});
        }
        engine::Scene::Frame(dt);
        ++frame_;
    }
    void Render() { window_.Render(); }
    // Render timed on its own, so the update does not count against the paint.
    void TimedRender() {
        const auto start = std::chrono::steady_clock::now();
        window_.Render();
        renderSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++renders_;
        if (engine::SceneRenderer* r = window_.renderer()) tiles_ += r->tilesPainted();
    }
    // Mean tiles repainted a frame: the area, whatever the load.
    double Tiles() const { return renders_ ? static_cast<double>(tiles_) / renders_ : 0; }
    // Mean render over the median fill of a buffer of the screen's size.
    double Memsets() const {
        constexpr int kFills = 31;
        const engine::PixelCanvas& canvas = window_.canvas();
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(canvas.width()) * canvas.height());
        std::vector<double> times;
        for (int i = 0; i <= kFills; ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::fill(screen.begin(), screen.end(), 0xff000000u | static_cast<std::uint32_t>(i));
            benchmark::DoNotOptimize(screen.data());
            benchmark::ClobberMemory();
            if (i > 0)  // the first one pays for the pages
                times.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::nth_element(times.begin(), times.begin() + kFills / 2, times.end());
        return renders_ ? renderSeconds_ / renders_ / times[kFills / 2] : 0;
    }
    void PaintWhole() {
        if (engine::SceneRenderer* r = window_.renderer()) r->SetDamageTracking(false);
    }
    const std::string& error() const { return error_; }

    static constexpr float dt = 1.0f / 60;

private:
    engine::SdlWindow window_;
    long frame_ = 0;
    bool holding_ = false, held_ = false;
    double renderSeconds_ = 0;
    long renders_ = 0, tiles_ = 0;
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
        scene.TimedRender();
    }
    state.counters["memsets"] = scene.Memsets();
    state.counters["tiles"] = scene.Tiles();
}
BENCHMARK(BM_Frame)
    ->ArgName("changedTilesOnly")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// Past the tutorial, holding: the beam, its particles, the wizard and the object move, the
// interface stays.
void BM_FrameBeam(benchmark::State& state) {
    LiveScene scene(true);
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    for (auto _ : state) {
        scene.Update();
        scene.TimedRender();
    }
    state.counters["memsets"] = scene.Memsets();
    state.counters["tiles"] = scene.Tiles();
}
BENCHMARK(BM_FrameBeam)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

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
