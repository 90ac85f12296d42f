/*
 * Shows one stat as a line of text and forwards an upgrade press to the stat. CloneForEach assigns
 * each clone its stat before activating it, so that OnEnable can draw at once; from then on
 * resource updates redraw the line until the cell is disabled.
 */
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"

void PlayerStatCell::CloneForEach(PlayerStatCell* templateCell, const std::vector<PlayerStatDataSO*>& stats) {
    if (!templateCell) return;
    engine::GameObject* original = templateCell->gameObject();
    for (PlayerStatDataSO* stat : stats) {
        engine::GameObject* clone = UIFactory::Clone(original, original->transform().parent());
        if (!clone) continue;
        if (auto* cell = clone->GetComponent<PlayerStatCell>()) cell->stat = stat;
        clone->SetActive(true);
    }
    // Runs for an empty list too, which then leaves no line showing.
    original->SetActive(false);
}

void PlayerStatCell::OnEnable() {
    subscriptions_.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshDynamicContents(); });
    if (stat) RefreshDynamicContents();
}

void PlayerStatCell::OnDisable() {
    subscriptions_.Clear();
}

void PlayerStatCell::Setup(PlayerStatDataSO* newStat) {
    stat = newStat;
    // An inactive cell only stores the stat; OnEnable draws it later.
    if (stat && gameObject()->activeInHierarchy()) RefreshDynamicContents();
}

void PlayerStatCell::RefreshDynamicContents() {
    if (!stat || !statNameAndValueText) return;
    std::string value = stat->GetStatValueText(0, SaveLoadManager::LiveRecord());
    // The plain value moves into brackets behind the power: a power text of 120 and a value text
    // of 15% give "120(15%)".
    if (auto* super = dynamic_cast<SuperSummonPowerStatSO*>(stat))
        value = super->GetSuperPullPowerText(SaveLoadManager::LiveRecord()) + "(" + value + ")";
    statNameAndValueText->text = stat->statName + ": " + value;
}

void PlayerStatCell::UpgradeStatButton() {
    if (stat) stat->UpgradeStat(ResourcesManager::LiveKeeper());
}
