#pragma once
// One card per mission: title, progress, reward and a claim button.
#include "game/UI/GenericPopup.h"

namespace engine {
class GameObject;
}

class MissionsPopup : public GenericPopup {
public:
    engine::GameObject* missionCellPrefab = nullptr;  // expected inactive in the scene

    void Awake() override;
    void OnEnable() override;

    void Setup();
    void ClosePopupButton();
    // Some mission can be claimed.
    bool ShouldShowNotificationBadge() override;
};
