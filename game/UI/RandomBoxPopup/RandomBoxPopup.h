#pragma once
// Every random box with its purchase options: paid with a currency, or free (the first time
// at once, then through a rewarded video and a cooldown). Opening shows the overlay.
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/UI/GenericPopup.h"

namespace engine {
class GameObject;
}

class RandomBoxOpening;

class RandomBoxPopup : public GenericPopup {
public:
    engine::GameObject* boxSectionPrefab = nullptr;
    RandomBoxOpening* randomBoxOpening = nullptr;

    void Awake() override;
    void OnEnable() override;

    // Pays the price, then opens.
    void OpenRandomBox(RandomBoxSO* randomBoxSO, const RandomBoxSO::Config& config);
    void ClosePopupButton();
    // A paid option is affordable now; free options never light it.
    bool ShouldShowNotificationBadge() override;
};
