/*
 * Steps through the configured phases, with currentTutorialPhase as the single cursor. Awake loads
 * it from the save, Start decides whether to resume or skip the tutorial, and StartTutorialPhase
 * runs the phase and creates its overlay. A phase reports back through EndTutorialPhase, which
 * removes the overlay, moves the cursor and starts the next phase in the same call. A cursor equal
 * to the number of phases means finished.
 */
#include "game/Tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/SDK/AnalyticsManager.h"
#include "game/Tutorial/TutorialPhaseSO.h"
#include "game/Tutorial/TutorialUI_Base.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
// Phases returns a reference, so the empty list needs static lifetime.
const std::vector<TutorialPhaseSO*> noPhases;
}

const std::vector<TutorialPhaseSO*>& TutorialManager::Phases() {
    GameDesignSO* config = GameDesign::Config();
    return config ? config->tutorialPhases : noPhases;
}

void TutorialManager::Awake() {
    LiveInstance<TutorialManager>::Publish(this);
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        currentTutorialPhase = saves->GetPlayerData().currentTutorialPhase;
}

void TutorialManager::Start() {
    GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    const int playerLevel = saves ? saves->GetPlayerData().playerLevel : 0;
    const bool allUnlocked = config && config->allUnlocked;
    const int count = static_cast<int>(Phases().size());
    // A saved index of 0 is ambiguous, so the player level settles it: index 0 at level 5 skips
    // the tutorial, index 0 at level 0 begins it, and index 3 resumes at 3 whatever the level.
    // allUnlocked overrides all of these and skips.
    if ((currentTutorialPhase != 0 || playerLevel <= 0) && !allUnlocked) {
        StartTutorialPhase();
    } else if (count > 0) {
        // Recorded as finished (saved when the last phase is flagged).
        currentTutorialPhase = count - 1;
        NextTutorialPhase();
    } else {
        currentTutorialPhase = 0;
    }
}

void TutorialManager::OnDestroy() {
    // Dispose rather than EndPhase, which would start the next phase while this manager is being
    // destroyed.
    if (TutorialPhaseSO* phase = CurrentPhase()) phase->Dispose();
    LiveInstance<TutorialManager>::Withdraw(this);
}

TutorialPhaseSO* TutorialManager::CurrentPhase() const {
    const auto& phases = Phases();
    if (currentTutorialPhase < 0 || currentTutorialPhase >= static_cast<int>(phases.size())) return nullptr;
    return phases[static_cast<std::size_t>(currentTutorialPhase)];
}

bool TutorialManager::IsFinished() const {
    return currentTutorialPhase >= static_cast<int>(Phases().size());
}

engine::GameObject* TutorialManager::CurrentTutorialUI() const {
    return currentTutorialUI && !currentTutorialUI->isDestroyed() ? currentTutorialUI : nullptr;
}

void TutorialManager::StartTutorialPhase() {
    const auto& phases = Phases();
    if (currentTutorialPhase >= static_cast<int>(phases.size())) return;
    if (currentTutorialPhase < 0) {
        // A save written by hand or by a broken build; the first phase is the safe place.
        engine::Log::Error("TutorialManager: saved tutorial phase " + std::to_string(currentTutorialPhase) +
                           " is negative, starting from the first phase");
        currentTutorialPhase = 0;
    }
    TutorialPhaseSO* phase = phases[static_cast<std::size_t>(currentTutorialPhase)];
    if (!phase) return;
    // May end the phase at once and start the next one before we go on here.
    phase->StartPhase();
    if (!phase->tutorialUI.empty()) {
        PrefabRegistry* prefabs = PrefabRegistry::Instance();
        engine::GameObject* overlay = prefabs ? prefabs->Instantiate(phase->tutorialUI, nullptr) : nullptr;
        if (!overlay) {
            engine::Log::Error("TutorialManager: phase " + phase->name + " names the overlay template \"" +
                               phase->tutorialUI + "\", which the scene does not have");
        } else {
            currentTutorialUI = overlay;
            overlay->SetActive(true);
            if (auto* ui = overlay->GetComponent<TutorialUI_Base>()) ui->Setup(phase);
        }
    }
    AnalyticsManager::NewDesignEvent("TutorialPhaseStarted:" + phase->name, 0);
}

void TutorialManager::EndTutorialPhase() {
    if (engine::GameObject* ui = CurrentTutorialUI()) engine::GameObject::Destroy(ui);
    // Cleared before moving on, because the next phase may store its own overlay here during the
    // call below.
    currentTutorialUI = nullptr;
    NextTutorialPhase();
}

void TutorialManager::NextTutorialPhase() {
    const auto& phases = Phases();
    const int old = currentTutorialPhase;
    currentTutorialPhase = old + 1;
    // Only flagged phases move the saved index: if phase 2 is flagged and 3 is not, quitting
    // during 4 resumes at 3.
    if (old >= 0 && old < static_cast<int>(phases.size()) && phases[static_cast<std::size_t>(old)] &&
        phases[static_cast<std::size_t>(old)]->savePhaseCompleted) {
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
            saves->GetPlayerData().currentTutorialPhase = old + 1;
            saves->SetDirty();
        }
    }
    // This recurses when the next phase ends within its own StartPhase, so the cursor and the save
    // record must be up to date by now.
    StartTutorialPhase();
}
