/*
 * Repeats an upgrade for as long as the button is held. Pointer down starts a coroutine that
 * upgrades, waits and shortens the wait; pointer up stops it, and it also ends by itself once the
 * cell allows no further upgrade.
 */
#include "game/UI/UpgradesPopup/UpgradeStatButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"

void UpgradeStatButton::Awake() {
    // Climbs from this object through its parents and stops at the first cell found; a cell that
    // is already assigned is kept.
    for (engine::Transform* t = &transform(); t && !upgradeStatCell; t = t->parent())
        upgradeStatCell = t->gameObject()->GetComponent<UpgradeStatCell>();
    if (auto* button = GetComponent<engine::Button>()) {
        subscriptions_.Add(button->onPointerDown, [this] { UpgradeButtonPointerDown(); });
        subscriptions_.Add(button->onPointerUp, [this] { UpgradeButtonPointerUp(); });
    }
}

void UpgradeStatButton::OnDestroy() {
    subscriptions_.Clear();
}

void UpgradeStatButton::UpgradeButtonPointerDown() {
    // Stopping the previous routine first keeps two repeats from running at once.
    StopCoroutine(routine_);
    cooldown = initialCooldown;
    routine_ = StartCoroutine(UpgradeStat_CO());
}

void UpgradeStatButton::UpgradeButtonPointerUp() {
    StopCoroutine(routine_);
    routine_ = {};
}

engine::Routine UpgradeStatButton::UpgradeStat_CO() {
    while (upgradeStatCell && upgradeStatCell->CanUpgradeStat()) {
        upgradeStatCell->UpgradeStat();
        Pressed();
        co_await engine::WaitForSeconds(cooldown);
        // The wait shrinks by one frame's time after each upgrade, not each frame: at 0.02 seconds
        // a frame, ten upgrades take off 0.2 seconds, down to minimumCooldown.
        cooldown = std::max(cooldown - engine::Time::deltaTime(), minimumCooldown);
    }
    routine_ = {};
}

void UpgradeStatButton::Pressed() {
    ++pressedTriggers;
    // Running tweens are ended first, so quick repeats do not pile punches on one another.
    engine::Tween::KillAll(&transform(), true);
    engine::Tween::PunchScale(transform(), {0.12f, 0.12f, 0}, 0.15f, 6, 0.5f);
}
