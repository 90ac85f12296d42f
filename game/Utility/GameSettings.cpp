#include "game/Utility/GameSettings.h"

#include "game/Audio/AudioManager.h"
#include "game/Utility/SaveLoadManager.h"

GameSettings::GameSettings() {
    settingsState.Add(SettingsType::music, true);
    settingsState.Add(SettingsType::sfx, true);
    settingsState.Add(SettingsType::haptics, true);
    settingsState.Add(SettingsType::notification, true);
}

void GameSettings::SetState(SettingsType settingsType, bool invertState) {
    bool& value = settingsState[settingsType];
    if (invertState) {
        value = !value;
        if (SaveLoadManager* manager = SaveLoadManager::Instance()) manager->SetDirty();
    }
    if (settingsType == SettingsType::music || settingsType == SettingsType::sfx) {
        if (AudioManager* audio = AudioManager::Instance()) audio->SetVolumeMaster(value ? 1.0f : 0.0f);
    }
}

void GameSettings::InitialSetup() {
    for (SettingsType type : settingsState.Keys()) SetState(type, false);
}
