#pragma once
// The upgrade button of a cell: one upgrade on the press, then repeats while held, a little
// faster each time, until released or the stat is no longer affordable.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class UpgradeStatCell;

class UpgradeStatButton : public engine::Component {
public:
    static constexpr float initialCooldown = 0.2f;
    static constexpr float minimumCooldown = 0.05f;

    UpgradeStatCell* upgradeStatCell = nullptr;  // the cell above, found at creation
    float cooldown = initialCooldown;
    int pressedTriggers = 0;  // times the press animation was fired

    void Awake() override;
    void OnDestroy() override;

    void UpgradeButtonPointerDown();
    void UpgradeButtonPointerUp();

private:
    engine::Routine UpgradeStat_CO();
    void Pressed();

    engine::RoutineHandle routine_;
    engine::Subscriptions subscriptions_;
};
