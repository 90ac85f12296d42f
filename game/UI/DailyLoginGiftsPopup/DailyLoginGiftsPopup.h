#pragma once
// The ten-day login calendar: past days claimed, today's prize claimable, later days locked;
// the last day has a cell of its own. Rebuilt on opening and on every change.
#include "engine/core/Event.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"
#include "game/UI/GenericPopup.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class GameObject;
}

class DailyLoginGiftsPopup : public GenericPopup {
public:
    SDictionary<DailyLoginGiftsCell::State, engine::GameObject*> cellsPrefabs;
    SDictionary<DailyLoginGiftsCell::State, engine::GameObject*> lastCellPrefabs;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetupPopup();
    void OpenPopup();
    void ClosePopupButton();
    // Today's prize is not claimed yet.
    bool ShouldShowNotificationBadge() override;

private:
    engine::Subscriptions subscriptions_;
};
