#include "app/WindowRun.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "game/Scene/GameScene.h"

#ifdef BEAMCALLER_HAVE_SDL
#include "engine/sdl/SdlWindow.h"
#endif

bool WindowBackendAvailable() {
#ifdef BEAMCALLER_HAVE_SDL
    return true;
#else
    return false;
#endif
}

#ifdef BEAMCALLER_HAVE_SDL
int RunWindow(const WindowRunOptions& options, std::ostream& err) {
    const bool shot = !options.screenshotPath.empty();
    engine::SdlWindow window;
    engine::SdlWindow::Options windowOptions;
    windowOptions.offscreen = shot;
    std::string error;
    if (!window.Open(windowOptions, error)) {
        err << "beamcaller: " << error << "\n";
        return 1;
    }

    // A picture is reproducible: fixed frames on a clock that follows them, fixed seed.
    long frame = 0;
    const float dt = 1.0f / static_cast<float>(options.fps > 0 ? options.fps : 60);
    if (shot) engine::Time::SetClock([&frame, dt] { return static_cast<double>(frame) * dt; });
    std::uint64_t seed = options.seed;
    if (seed == 0) seed = shot ? 1 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    engine::Application::targetFrameRate = 60;

    GameSceneOptions sceneOptions;
    sceneOptions.contentDir = options.contentDir;
    sceneOptions.autoplay = options.autoplay || shot;
    sceneOptions.openScreen = options.openScreen;
    engine::Scene::Load([&] { BuildGameScene(sceneOptions); });

    int code = 0;
    if (shot) {
        const long frames = static_cast<long>(options.seconds * options.fps + 0.5);
        for (frame = 0; frame < frames; ++frame) engine::Scene::Frame(dt);
        window.Render();
        if (!window.SavePng(options.screenshotPath, error)) {
            err << "beamcaller: " << error << "\n";
            code = 1;
        }
    } else {
        window.Run();
    }
    engine::Scene::Reset();
    engine::Time::SetClock(nullptr);
    return code;
}
#else
int RunWindow(const WindowRunOptions&, std::ostream& err) {
    err << "beamcaller: this build has no window backend (SDL2 was not found); use --headless\n";
    return 1;
}
#endif
