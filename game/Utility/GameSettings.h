#pragma once
// The player's four on/off settings, kept in the save record.
#include <cstdint>

#include "game/Utility/SDictionary.h"

class GameSettings {
public:
    enum class SettingsType : std::int32_t { music = 0, sfx = 1, haptics = 2, notification = 3 };

    SDictionary<SettingsType, bool> settingsState;

    // All four on, in the order music, sfx, haptics, notification.
    GameSettings();

    // Flips the setting first when `invertState` is set (and marks the record dirty), then
    // applies it. Music and sound effects share the one master volume: the last one applied wins.
    void SetState(SettingsType settingsType, bool invertState);
    // Applies every setting, in map order, without flipping any.
    void InitialSetup();

    bool operator==(const GameSettings&) const = default;
};
