/*
 * Runs the initial setup of the saved game settings at start, or logs an error when there is no
 * save record.
 */
#include "game/SettingsManager.h"

#include "engine/core/Log.h"
#include "game/Utility/SaveLoadManager.h"

void SettingsManager::Start() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) {
        engine::Log::Error("SettingsManager: there is no save record; settings not applied");
        return;
    }
    saves->GetPlayerData().gameSettings.InitialSetup();
}
