// The browser's entry: the page calls beamcaller_web_start once the saved files are back from
// IndexedDB and this tab holds the save; the game then runs on the browser's animation frames.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenScript.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/draw/PictureLoader.h"
#include "engine/services/Vibrator.h"
#include "engine/services/ZTAnalytics.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebCanvas.h"
#include "engine/web/WebVibrator.h"
#include "game/Scene/GameScene.h"
#include "game/Utility/BigNumber/NumberFormat.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
constexpr const char* kDataDir = "/data";
std::unique_ptr<engine::WebCanvas> gCanvas;
std::shared_ptr<engine::WebAudio> gAudio;
std::string gState;
bool gReplaced = false;  // an imported save is in place: the running game keeps nothing more
}  // namespace

extern "C" {
// The save folder lives in IndexedDB: loaded before the game starts, written back by the page
// after every save (see index.html).
int main() {
    ::setenv("BEAMCALLER_DATA_DIR", kDataDir, 1);
    EM_ASM({
        FS.mkdir('/data');
        FS.mount(IDBFS, {}, '/data');
        if (Module.onRuntimeReady) Module.onRuntimeReady();
    });
    return 0;
}

EMSCRIPTEN_KEEPALIVE int beamcaller_web_start(int tutorial) {
    std::string error;
    gCanvas = std::make_unique<engine::WebCanvas>();
    if (!gCanvas->Open(1125, 2436, "/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf", error)) {
        engine::Log::Error("cannot start: " + error);
        return 1;
    }
    engine::PictureLoader::Install("/content/Art");
    NumberFormat::SetDecimalSeparator(engine::DeviceDecimalSeparator());
    gAudio = engine::WebAudio::Open();
    engine::Vibrator::SetBackend(engine::WebVibrator::Open());
    // Design events also reach the browser's console; the file stays in the save folder.
    engine::ZTAnalytics::SetSink([](const std::string& id, float value) {
        EM_ASM({ console.info('analytics', UTF8ToString($0), $1); }, id.c_str(), value);
    });
    engine::Random::InitState(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Application::targetFrameRate = 60;
    GameSceneOptions options;
    options.tutorial = tutorial != 0;
    options.saveFileMenu = [] { EM_ASM({ beamcallerSaveMenu(); }); };
    engine::Scene::Load([&] { BuildGameScene(options); });
    gCanvas->Render();
    gCanvas->Run();
    return 0;
}

// The page is hidden or going away: the game keeps what it holds before the page syncs.
EMSCRIPTEN_KEEPALIVE void beamcaller_web_background() {
    if (!gReplaced) engine::Application::EnterBackground();
}

// The design events of this browser, one JSON line each; the page downloads them.
EMSCRIPTEN_KEEPALIVE const char* beamcaller_web_analytics() {
    static std::string path;
    path = engine::ZTAnalytics::FilePath();
    return path.c_str();
}

// The save file as the desktop writes it; the page downloads it.
EMSCRIPTEN_KEEPALIVE const char* beamcaller_web_export() {
    static const std::string path = SaveLoadManager::FilePath().string();
    return path.c_str();
}

// Checks a save file from elsewhere and puts it in place of this one (the old one becomes the
// backup). Empty text on success, else why it was refused; the page reloads on success.
EMSCRIPTEN_KEEPALIVE const char* beamcaller_web_import(const std::uint8_t* bytes, int size) {
    static std::string result;
    std::vector<std::uint8_t> data(bytes, bytes + (size > 0 ? size : 0));
    PlayerData record;
    result = SaveLoadManager::Decode(data, record);
    if (!result.empty()) return result.c_str();
    // Nothing of the running game may write after this.
    emscripten_pause_main_loop();
    gReplaced = true;
    // Counted newer than this browser's own files, or its backup would win at the next start.
    data = SaveLoadManager::CountedNewest(data);
    std::string error;
    if (!SaveLoadManager::fileWriter()(SaveLoadManager::FilePath(), data, error)) {
        result = error.empty() ? "cannot write the save" : error;
        gReplaced = false;
    }
    return result.c_str();
}

// Where a player would press the named button, "x,y" in pixels of the frame from its top left;
// empty when nothing by that name is on screen.
EMSCRIPTEN_KEEPALIVE const char* beamcaller_web_locate(const char* name) {
    static std::string out;
    out.clear();
    if (auto at = ScreenScript::Locate(name ? name : ""))
        out = std::to_string(at->at.x) + "," + std::to_string(gCanvas->canvas().height() - at->at.y);
    return out.c_str();
}

// The drawn texts and the open screens, as --dump-ui writes them.
EMSCRIPTEN_KEEPALIVE const char* beamcaller_web_ui() {
    static std::string out;
    out = ScreenScript::DescribeUi().dump();
    return out.c_str();
}

// Stops or resumes the frames, so a test can compare what the page shows with the frame.
EMSCRIPTEN_KEEPALIVE void beamcaller_web_pause(int paused) {
    if (paused)
        emscripten_pause_main_loop();
    else
        emscripten_resume_main_loop();
}

// The last composed frame's RGBA bytes.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* beamcaller_web_frame() {
    return gCanvas->canvas().pixels();
}

// Mean milliseconds of a frame (update, compose and present) over the frames since the last call.
EMSCRIPTEN_KEEPALIVE double beamcaller_web_frame_ms() {
    return gCanvas->TakeMeanFrameMs();
}

// One JSON line of the game's state, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* beamcaller_web_state() {
    gState = DescribeGameState().dump();
    return gState.c_str();
}
}
