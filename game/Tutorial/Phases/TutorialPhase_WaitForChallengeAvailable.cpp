/*
 * Holds the tutorial back until the popup, cooldown and stat-level conditions are all met.
 * StartPhase tests them once and, if they fail, subscribes to two events: a closed popup repeats
 * the test, while a won challenge moves the manager to its last phase. Either way EndPhase
 * unsubscribes and lets the manager advance.
 */
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Scene.h"
#include "game/ChallengeManager.h"
#include "game/Data/DesignFields.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/SDK/AnalyticsManager.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

void TutorialPhase_WaitForChallengeAvailable::Read(engine::AssetReader& r) {
    TutorialPhaseSO::Read(r);
    r.Field("statLevels", statLevels);
}

bool TutorialPhase_WaitForChallengeAvailable::IsChallengeAvailable() const {
    if (engine::Scene::FindObjectOfType<UpgradeStatsPopup>()) return false;
    // A missing ChallengeManager counts as no cooldown, whereas missing save data below counts as
    // not available.
    if (ChallengeManager* challenges = ChallengeManager::Instance();
        challenges && challenges->cooldownTimer > 0)
        return false;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return false;
    const auto& levels = saves->GetPlayerData().playerStatsLevel;
    for (const auto& [stat, level] : statLevels) {
        if (!stat) continue;
        // A stat absent from the save counts as level 0: with 2 asked for, 0 < 2 makes the
        // challenge unavailable.
        const std::int32_t* have = levels.TryGet(stat->GetSave());
        if ((have ? *have : 0) < level) return false;
    }
    return true;
}

void TutorialPhase_WaitForChallengeAvailable::StartPhase() {
    Dispose();
    // Tested before subscribing, because the conditions may already hold with no popup left to
    // close.
    if (IsChallengeAvailable()) {
        EndPhase();
        return;
    }
    popupClosedId_ = UpgradeStatsPopup::OnPopupClosed.Subscribe([this] {
        if (IsChallengeAvailable()) EndPhase();
    });
    challengeEndedId_ = ChallengeManager::OnChallengeEnded.Subscribe(
        [this](ChallengeDataSO* c, EnemyDataSO* e, bool success) { OnChallengeEnded(c, e, success); });
}

void TutorialPhase_WaitForChallengeAvailable::OnChallengeEnded(ChallengeDataSO*, EnemyDataSO*, bool success) {
    if (!success) return;
    TutorialManager* manager = TutorialManager::Instance();
    GameDesignSO* config = GameDesign::Config();
    if (manager && config && !config->tutorialPhases.empty()) {
        // The phases skipped still count as started, so the funnel has no hole.
        const auto& phases = config->tutorialPhases;
        for (std::size_t i = static_cast<std::size_t>(manager->currentTutorialPhase) + 1; i < phases.size();
             ++i)
            if (phases[i]) AnalyticsManager::NewDesignEvent("TutorialPhaseStarted:" + phases[i]->name, 0);
        // EndPhase advances from this index, not from this phase's own place: with 10 phases and
        // the index at 6, events go out for 7 to 9, the index becomes 9, and the step to 10
        // finishes the tutorial. That step is saved only if the last phase has savePhaseCompleted.
        manager->currentTutorialPhase = static_cast<int>(phases.size()) - 1;
    }
    EndPhase();
}

void TutorialPhase_WaitForChallengeAvailable::EndPhase() {
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_WaitForChallengeAvailable::Dispose() {
    UpgradeStatsPopup::OnPopupClosed.Unsubscribe(popupClosedId_);
    ChallengeManager::OnChallengeEnded.Unsubscribe(challengeEndedId_);
    popupClosedId_ = challengeEndedId_ = 0;
}
