/*
 * Shows the assigned popup on a press; without one, nothing happens.
 */
#include "game/UI/Hud/SettingsButton.h"

#include "engine/core/GameObject.h"

void SettingsButton::OpenPopupButton() {
    if (settingsPopup) settingsPopup->SetActive(true);
}
