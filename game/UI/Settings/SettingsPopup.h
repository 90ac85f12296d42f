#pragma once
// One toggle per setting; each takes effect at once.
#include "game/UI/GenericPopup.h"

class SettingsPopup : public GenericPopup {
public:
    void Awake() override;

    void Setup() {}
    void ClosePopupButton();
    bool ShouldShowNotificationBadge() override { return false; }
};
