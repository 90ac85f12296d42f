#include "app/HeadlessRun.h"

#include <iostream>
#include <string>

#include "game/Scene/HeadlessSession.h"
#include "game/Utility/SaveLoadManager.h"

int RunHeadless(const HeadlessOptions& options, std::ostream& out) {
    HeadlessSessionOptions session;
    session.seconds = options.seconds;
    session.fps = options.fps;
    session.seed = options.seed;
    session.scene.contentDir = options.contentDir;
    session.scene.autoplay = options.autoplay;
    session.scene.tutorial = options.tutorial;
    session.scene.headless = true;
    session.scene.offsetMinutes = options.offsetMinutes;
    // Another game holds the data folder: stop at once, having neither read nor written it.
    std::string folderInUse;
    // The line goes out before the scene's last save, which still ends before the process does.
    session.beforeLastSave = [&](const nlohmann::json& state) {
        if (folderInUse.empty()) out << state.dump() << std::endl;
    };
    RunHeadlessSession(session, [&](double) {
        SaveLoadManager* saves = SaveLoadManager::Instance();
        if (saves && saves->FolderInUse()) folderInUse = saves->FolderError();
        return folderInUse.empty();
    });
    if (!folderInUse.empty()) {
        std::cerr << "beamcaller: " << folderInUse << "\n";
        return 1;
    }
    if (const std::string& failure = SaveLoadManager::LastSaveFailure(); !failure.empty()) {
        std::cerr << "beamcaller: the last save failed: " << failure << "\n";
        return 1;
    }
    return 0;
}
