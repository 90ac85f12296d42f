/*
 * Keeps on/off settings, all starting on, and announces them through OnStateSet.
 */
#include "game/Utility/GameSettings.h"

GameSettings::GameSettings() {
    settingsState.Add(SettingsType::music, true);
    settingsState.Add(SettingsType::sfx, true);
    settingsState.Add(SettingsType::haptics, true);
    settingsState.Add(SettingsType::notification, true);
}

// Without invertState the value stays and is only announced, which is how InitialSetup tells
// listeners the starting states.
void GameSettings::SetState(SettingsType settingsType, bool invertState) {
    bool& value = settingsState[settingsType];
    if (invertState) value = !value;
    // A copy: a listener may change the map and move the entry.
    const bool on = value;
    OnStateSet.Invoke(settingsType, on, invertState);
}

void GameSettings::InitialSetup() {
    for (SettingsType type : settingsState.Keys()) SetState(type, false);
}
