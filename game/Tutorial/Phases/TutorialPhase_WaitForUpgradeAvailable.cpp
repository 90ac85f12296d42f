/*
 * Holds the tutorial back until the player can pay for one configured stat upgrade and the screen
 * is free for it. StartPhase tests this once and otherwise repeats the test on each resource
 * update, until EndPhase drops the subscription and advances the tutorial.
 */
#include "game/Tutorial/Phases/TutorialPhase_WaitForUpgradeAvailable.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Scene.h"
#include "game/ChallengeManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"

void TutorialPhase_WaitForUpgradeAvailable::Read(engine::AssetReader& r) {
    TutorialPhaseSO::Read(r);
    r.Ref("coinResourceData", coinResourceData);
    r.Ref("pullPowerUpgradeData", pullPowerUpgradeData);
}

bool TutorialPhase_WaitForUpgradeAvailable::IsUpgradeAvailable() const {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // Missing references or save data mean not available, so the phase waits rather than ends.
    if (!saves || !coinResourceData || !pullPowerUpgradeData) return false;
    const BigNumber* coins = saves->GetPlayerData().resources.TryGet(coinResourceData->GetSave());
    // An exact match is enough: 50 coins pay a cost of 50. A save without a coin entry counts as
    // too few.
    if (!coins || !(*coins >= pullPowerUpgradeData->GetStatUpgradeCost(SaveLoadManager::LiveRecord())))
        return false;
    if (ChallengeManager* challenges = ChallengeManager::Instance();
        challenges && challenges->challengeStarted)
        return false;
    if (!engine::Scene::FindObjectOfType<TabBar_UpgradePopupButton>()) return false;
    return engine::Scene::FindObjectOfType<GenericPopup>() == nullptr;
}

void TutorialPhase_WaitForUpgradeAvailable::StartPhase() {
    Dispose();
    if (IsUpgradeAvailable()) {
        EndPhase();
        return;
    }
    // Resource updates are the one trigger here, so a popup that closes is noticed at the next
    // update.
    resourcesId_ = ResourcesManager::OnResourcesUpdated.Subscribe([this] {
        if (IsUpgradeAvailable()) EndPhase();
    });
}

void TutorialPhase_WaitForUpgradeAvailable::EndPhase() {
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_WaitForUpgradeAvailable::Dispose() {
    ResourcesManager::OnResourcesUpdated.Unsubscribe(resourcesId_);
    resourcesId_ = 0;
}
