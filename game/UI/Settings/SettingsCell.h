/*
 * Ties one setting to its tick object, reading the stored state again whenever the cell is
 * enabled.
 */
#pragma once
// One on/off setting with its tick.
#include "engine/core/Component.h"
#include "game/Utility/GameSettings.h"

namespace engine {
class GameObject;
}

class SettingsCell : public engine::Component {
public:
    engine::GameObject* toggleCheck = nullptr;
    // Set this for each cell; left alone, it means music.
    GameSettings::SettingsType settingsType = GameSettings::SettingsType::music;

    void OnEnable() override { SetupToggle(); }

    void SetupToggle();
    void SettingsButton();
};
