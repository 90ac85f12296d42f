/*
 * Fills one row in two steps: Setup writes the texts and icons fixed by the stat, while
 * RefreshDynamicContents rewrites level, values, cost and cover from the live save record. The
 * second step runs again whenever resources change while the cell is enabled. UpgradeStat hands
 * the live keeper to the stat and redraws nothing itself, so the row changes at the next refresh.
 */
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Kit/UISprites.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"

void UpgradeStatCell::OnEnable() {
    subscriptions_.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshDynamicContents(); });
    // Resource changes are not heard while disabled, so the row catches up here; before Setup
    // there is no stat to show.
    if (stat) RefreshDynamicContents();
}

void UpgradeStatCell::OnDisable() {
    subscriptions_.Clear();
}

void UpgradeStatCell::Setup(PlayerStatDataSO* newStat) {
    stat = newStat;
    if (!stat) return;
    if (statNameText) statNameText->text = stat->statName;
    if (statDescriptionText) statDescriptionText->text = stat->statDescription;
    if (statIconImage) statIconImage->sprite = UISprites::Get(stat->statIcon);
    // Costs come in more than one resource: a bare number would not say which.
    if (statUpgradeResourceImage && stat->statUpgradeResource)
        statUpgradeResourceImage->sprite = UISprites::Get(stat->statUpgradeResource->icon);
    // An inactive cell can wait, since OnEnable refreshes it when it is shown.
    if (gameObject()->activeInHierarchy()) RefreshDynamicContents();
}

void UpgradeStatCell::RefreshDynamicContents() {
    if (!stat) return;
    // Levels are shown counting from one: a returned level of 0 reads "Lv.1".
    if (statLevelText)
        statLevelText->text = "Lv." + std::to_string(stat->GetStatLevel(SaveLoadManager::LiveRecord()) + 1);
    if (statValuesText)
        statValuesText->text = stat->GetStatValueText(0, SaveLoadManager::LiveRecord()) + "->" +
                               stat->GetStatValueText(1, SaveLoadManager::LiveRecord());
    if (statUpgradeCostText)
        statUpgradeCostText->text = stat->GetStatUpgradeCostText(SaveLoadManager::LiveRecord());
    if (upgradeButtonDisabled)
        upgradeButtonDisabled->SetActive(!stat->CanUpgradeStat(SaveLoadManager::LiveRecord()));
}

bool UpgradeStatCell::CanUpgradeStat() const {
    return stat && stat->CanUpgradeStat(SaveLoadManager::LiveRecord());
}

void UpgradeStatCell::UpgradeStat() {
    if (stat) stat->UpgradeStat(ResourcesManager::LiveKeeper());
}
