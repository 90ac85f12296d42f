#include "app/WindowRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/DesktopLoader.h"
#include "app/ScreenScript.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/draw/FrameSurface.h"
#include "engine/draw/PictureLoader.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/DesktopModule.h"
#include "engine/services/Vibrator.h"
#include "game/Data/ArtChecks.h"
#include "game/Scene/GameScene.h"
#include "game/Scene/StartObject.h"
#include "game/Utility/SaveLoadManager.h"

bool WindowBackendAvailable(std::string& why) {
    return LoadDesktopPlatform(why) != nullptr;
}

int RunWindow(const WindowRunOptions& options, std::ostream& err) {
    const bool scripted = !options.scriptPath.empty();
    ScreenScript script;
    std::string error;
    if (scripted && !ScreenScript::Load(options.scriptPath, script, error)) {
        err << "beamcaller: " << error << "\n";
        return 2;
    }
    const bool shot = !options.screenshotPath.empty() || scripted || !options.dumpUiPath.empty();
    // A picture needs no display: it is drawn into a surface of its own, without the window's
    // libraries.
    const bool sized = options.width > 0 && options.height > 0;
    engine::FrameSurface surface;
    std::unique_ptr<engine::DesktopWindow> window;
    const engine::DesktopPlatform* platform = shot ? nullptr : LoadDesktopPlatform(error);
    if (shot ? !surface.Open(sized ? options.width : 1125, sized ? options.height : 2436, error)
             : !platform || !(window = platform->openWindow(options.width, options.height, error))) {
        err << "beamcaller: " << error << "\n";
        return 1;
    }

    // Painted art over the placeholders: a content folder with its own pictures wins.
    const std::filesystem::path art = DesignArtFolder(options.contentDir);
    engine::TextureLibrary::Clear();
    engine::PictureLoader::Install(art.string());
    // A picture makes no sound; a window without a sound device plays on silently.
    std::shared_ptr<engine::AudioBackend> audio;
    if (!shot) {
        std::string audioError;
        audio = platform->openAudio(audioError);
        if (!audio) engine::Log::Warning("no sound: " + audioError);
    }
    // Haptics on a rumble-capable controller when there is one; a picture feels nothing.
    std::shared_ptr<engine::VibratorBackend> rumble;
    if (!shot) {
        std::string rumbleError;
        rumble = platform->openRumble(rumbleError);
        if (rumble)
            engine::Vibrator::SetBackend(rumble);
        else
            engine::Log::Warning("no haptics: " + rumbleError);
    }

    // A picture is reproducible: fixed frames on a clock that follows them, fixed seed.
    long frame = 0;
    const float dt = 1.0f / static_cast<float>(options.fps > 0 ? options.fps : 60);
    if (shot) engine::Time::SetClock([&frame, dt] { return static_cast<double>(frame) * dt; });
    std::uint64_t seed = options.seed;
    if (seed == 0)
        seed = shot ? 1
                    : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    engine::Application::targetFrameRate = 60;

    GameSceneOptions sceneOptions;
    sceneOptions.contentDir = options.contentDir;
    // A script is the player: it holds and taps itself.
    sceneOptions.autoplay = options.autoplay || (shot && !scripted);
    sceneOptions.tutorial = options.tutorial;
    sceneOptions.openScreen = options.openScreen;
    sceneOptions.offsetMinutes = options.offsetMinutes;
    // A player meets advertisements on the ad screen; the automatic player of a picture
    // has them answered at once.
    sceneOptions.adScreen = scripted || !shot;
    engine::Scene::Load([&] { BuildGameScene(sceneOptions); });

    int code = 0;
    const bool folderInUse = SaveLoadManager::Instance() && SaveLoadManager::Instance()->FolderInUse();
    if (folderInUse) {
        err << "beamcaller: " << SaveLoadManager::Instance()->FolderError() << "\n";
        code = 1;
    } else if (shot && options.startObject > 0 && !StartObject::Reach(options.startObject, error)) {
        code = 2;
    }
    if (folderInUse) {
        // Another game plays in this folder: nothing to show or run here.
    } else if (shot) {
        if (code == 0 && scripted) {
            // Unless asked for the tutorial, a script plays a player who has done it.
            if (!options.tutorial) ScreenScript::SkipTutorial();
            ScriptHooks hooks;
            hooks.dt = dt;
            hooks.frame = [&] {
                engine::Scene::Frame(dt);
                ++frame;
            };
            hooks.shot = [&](const std::string& path, std::string& e) {
                surface.Draw();
                return surface.SavePng(path, e);
            };
            code = RunScreenScript(script, hooks, error);
        } else if (code == 0) {
            const long frames = static_cast<long>(options.seconds * options.fps + 0.5);
            for (frame = 0; frame < frames; ++frame) engine::Scene::Frame(dt);
        }
        if (code == 0 && !options.screenshotPath.empty()) {
            surface.Draw();
            if (!surface.SavePng(options.screenshotPath, error)) code = 1;
        }
        if (code == 0 && !options.dumpUiPath.empty()) {
            std::ofstream dump(options.dumpUiPath);
            dump << ScreenScript::DescribeUi().dump(1) << "\n";
            if (!dump) {
                error = "cannot write " + options.dumpUiPath;
                code = 1;
            }
        }
        if (code != 0) err << "beamcaller: " << error << "\n";
    } else {
        window->Run();
    }
    engine::Scene::Reset();
    engine::TextureLibrary::SetLoader(nullptr);
    engine::TextureLibrary::Clear();
    engine::AudioBackend::Set(nullptr);
    audio.reset();
    if (rumble) engine::Vibrator::SetBackend(nullptr);
    rumble.reset();
    engine::Time::SetClock(nullptr);
    return code;
}
