#pragma once
// One card per free gift: taken through a rewarded video (the first time without), then on
// a cooldown shown in place of the button.
#include "game/UI/GenericPopup.h"

namespace engine {
class GameObject;
}

class FreeGiftsPopup : public GenericPopup {
public:
    engine::GameObject* freeGiftsCellPrefab = nullptr;

    void Awake() override;
    void OnEnable() override;

    void Setup();
    void ClosePopupButton();
    bool ShouldShowNotificationBadge() override { return false; }
};
