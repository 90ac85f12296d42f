#pragma once
// The game's one scene, built in code, and a JSON picture of its live state for headless runs.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

struct GameSceneOptions {
    std::string contentDir;  // empty: the shipped content
    bool autoplay = false;   // hold the pointer automatically (AutoPlayer)
    // Tap what each tutorial phase asks (continue, upgrades, the challenge); autoplay does too.
    bool tutorial = false;
    bool headless = false;
    // Rewarded advertisements on the in-game ad screen, watched or closed by the player;
    // off: each one answers "watched" at once (autoplay).
    bool adScreen = false;
    // The design keys (B: bank mode, Space: fever mode); also on with BEAMCALLER_DEV_KEYS=1.
    bool devKeys = false;
    // A popup to open on the first frame (a name of PopupsBuilder::ScreenNames()); empty for none.
    std::string openScreen;
    // Minutes added to the clock's readings (TimeKeeper::offsetMinutes): the calendar moved
    // for testing the daily gifts.
    double offsetMinutes = 0;
    // The page's own save file menu (export, import) in the browser: the settings popup then
    // has a row that opens it. Unset elsewhere.
    std::function<void()> saveFileMenu;
};

// Call inside engine::Scene::Load. Creates the registry, the configuration, the save
// manager, then the managers, the wizard, the pointer reader and the match flow.
void BuildGameScene(const GameSceneOptions& options);

nlohmann::json DescribeGameState();
