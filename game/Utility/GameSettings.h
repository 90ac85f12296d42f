#pragma once
// The player's four on/off settings, kept in the save record. A plain part of the record: what
// a setting does (the volume, keeping the record) is done by those who listen to OnStateSet.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/Utility/SDictionary.h"

class GameSettings {
public:
    enum class SettingsType : std::int32_t { music = 0, sfx = 1, haptics = 2, notification = 3 };

    // Raised by every SetState with the setting, its value and whether it was flipped.
    static inline engine::OwnedEvent<GameSettings, SettingsType, bool, bool> OnStateSet;

    SDictionary<SettingsType, bool> settingsState;

    // All four on, in the order music, sfx, haptics, notification.
    GameSettings();

    // Flips the setting first when `invertState` is set, then has it applied (OnStateSet).
    // Music and sound effects share the one master volume: the last one applied wins.
    void SetState(SettingsType settingsType, bool invertState);
    // Applies every setting, in map order, without flipping any.
    void InitialSetup();

    bool operator==(const GameSettings&) const = default;
};
