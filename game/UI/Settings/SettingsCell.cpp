/*
 * Shows a setting's stored state as a tick and changes that state on a press. The press writes to
 * the player data first, then SetupToggle reads it back.
 */
#include "game/UI/Settings/SettingsCell.h"

#include "engine/core/GameObject.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void SettingsCell::SetupToggle() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!toggleCheck || !saves) return;
    // A setting with no stored entry gives null and shows no tick.
    const bool* on = saves->GetPlayerData().gameSettings.settingsState.TryGet(settingsType);
    toggleCheck->SetActive(on && *on);
}

void SettingsCell::SettingsButton() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    saves->GetPlayerData().gameSettings.SetState(settingsType, true);
    SetupToggle();
}
