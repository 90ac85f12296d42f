#pragma once
// The upgrades section: one cell per stat, cloned from the template in display order.
#include <vector>

#include "engine/core/Component.h"

class PlayerStatDataSO;
class UpgradeStatCell;

class UpgradesSection : public engine::Component {
public:
    // Builds its cells before the popup hides itself at start.
    static constexpr int executionOrder = -10;

    UpgradeStatCell* upgradeStatCellPrefab = nullptr;
    std::vector<PlayerStatDataSO*> statsToShow;

    void Awake() override;

    bool UpgradeAvailable() const;
};
