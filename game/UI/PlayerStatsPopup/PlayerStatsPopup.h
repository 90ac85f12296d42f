#pragma once
// A plain list of stat lines; whoever builds the scene decides who opens it.
#include <vector>

#include "engine/core/Component.h"

class PlayerStatCell;
class PlayerStatDataSO;

class PlayerStatsPopup : public engine::Component {
public:
    PlayerStatCell* playerStatCellPrefab = nullptr;
    std::vector<PlayerStatDataSO*> statsToShow;

    void Awake() override;

    void SetupUpgradeCells();
    void ClosePopupButton();
};
