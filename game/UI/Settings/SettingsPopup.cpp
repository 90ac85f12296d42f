/*
 * Hides itself once the base set-up is done; closing merely deactivates the object.
 */
#include "game/UI/Settings/SettingsPopup.h"

#include "engine/core/GameObject.h"

void SettingsPopup::Awake() {
    GenericPopup::Awake();
    gameObject()->SetActive(false);
}

void SettingsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}
