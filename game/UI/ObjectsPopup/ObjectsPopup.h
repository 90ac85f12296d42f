#pragma once
// Every enemy object in design order; the player picks the unlocked one to summon from.
#include <vector>

#include "game/UI/GenericPopup.h"

class ObjectsSection;

class ObjectsPopup : public GenericPopup {
public:
    // Only the first is used.
    std::vector<ObjectsSection*> sections;

    void Awake() override;
    void OnEnable() override;

    void ClosePopupButton();
    // The most recently unlocked object is not the selected one.
    bool ShouldShowNotificationBadge() override;
};
