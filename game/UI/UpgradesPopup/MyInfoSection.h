#pragma once
// The my-info section: the value of selected stats and the equippable worn in each category.
#include <vector>

#include "engine/core/Component.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Utility/SDictionary.h"

class EquippableInfoCell;
class PlayerStatCell;
class PlayerStatDataSO;

class MyInfoSection : public engine::Component {
public:
    // Builds its cells before the popup hides itself at start.
    static constexpr int executionOrder = -10;

    SDictionary<EquippableDataSO::EquippableCategory, EquippableInfoCell*> equippablesCells;
    PlayerStatCell* playerStatCellPrefab = nullptr;
    std::vector<PlayerStatDataSO*> statsToShow;

    void Awake() override;
    void OnEnable() override;

    void SetupUpgradeCells();
    void SetupEquippablesCells();

private:
    bool built_ = false;
};
