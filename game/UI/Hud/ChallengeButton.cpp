/*
 * Drives one side button through a challenge: ready, give up, cooldown, ready again. Each stage
 * subscribes to the event that ends it and drops that subscription when it arrives, with the ids
 * guarding against double listeners. Separately, every change of the current object picks the icon
 * and label anew, or hides the button.
 */
#include "game/UI/Hud/ChallengeButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UISprites.h"
#include "game/MatchManager.h"
#include "game/UI/Hud/SideButtonVisibility.h"
#include "game/Utility/BigNumber/NumberFormat.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
void Show(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void Show(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
}  // namespace

// Starts in the ready stage: challenge button and label visible, give-up button and cooldown
// hidden.
void ChallengeButton::Awake() {
    Show(challengeButton, true);
    Show(buttonText, true);
    Show(giveUpButton, false);
    Show(cooldownTimerText, false);
    subscriptions_.Add(MatchManager::OnObjectChanged, [this](EnemyDataSO* e) { Setup(e); });
    subscriptions_.Add(ChallengeManager::OnChallengeStarted,
                       [this](ChallengeDataSO*, MatchMode) { OnChallengeStarted(); });
    SideButtonVisibility::HideDuringBankMode(subscriptions_, gameObject());
}

void ChallengeButton::OnDestroy() {
    subscriptions_.Clear();
    endedId_ = continueId_ = cooldownId_ = 0;
}

void ChallengeButton::Setup(EnemyDataSO* enemyDataSO) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    GameDesignSO* config = GameDesign::Config();
    if (!enemyDataSO || !save || !config) return;
    const EnemyDataSO::EnemySaveData* entry =
        save->GetPlayerData().unlockedObjects.TryGet(enemyDataSO->GetSave());
    // An object with no entry in the save leaves the button as it was.
    if (!entry) return;

    const int level = entry->challengeLevel;
    auto it = std::find(config->objects.begin(), config->objects.end(), enemyDataSO);
    // An object that is not in the config's sequence is treated as the first one.
    const int index = it == config->objects.end() ? 0 : static_cast<int>(it - config->objects.begin());
    const MatchMode mode = enemyDataSO->isDynamic ? MatchMode::bossFight : MatchMode::normal;
    const std::vector<ChallengeDataSO*>* list = config->challengesData.TryGet(mode);
    const int listSize = list ? static_cast<int>(list->size()) : 0;
    // Hides the button when every challenge of this mode is used up or the object is the last of
    // the sequence: with 12 objects, index 11 has none. A missing list counts as size 0, so this
    // also keeps the list access further down from running without a list.
    if (level >= listSize || index >= static_cast<int>(config->objects.size()) - 1) {
        gameObject()->SetActive(false);
        return;
    }
    // Undoes the hiding left by an earlier object that had no challenge.
    gameObject()->SetActive(true);
    if (enemyDataSO->isDynamic) {
        if (buttonIcon && enemyDataSO->bossData)
            buttonIcon->sprite = UISprites::Get(enemyDataSO->bossData->bossImage);
        if (buttonText) buttonText->text = "Challenge\nBoss";
    } else {
        if (buttonIcon) buttonIcon->sprite = UISprites::Get(enemyDataSO->enemyImage);
        auto* normal = dynamic_cast<NormalChallengeDataSO*>((*list)[level]);
        // A target of 50 reads "x50" above "Challenge"; an entry of another challenge type shows
        // x0.
        if (buttonText)
            buttonText->text = "x" + std::to_string(normal ? normal->targetToReach : 0) + "\nChallenge";
    }
}

void ChallengeButton::StartChallengeButton() {
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->StartChallengeButton();
}

void ChallengeButton::GiveUpButton() {
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->EndChallenge(false);
}

void ChallengeButton::OnChallengeStarted() {
    Show(challengeButton, false);
    Show(giveUpButton, true);
    if (!endedId_)
        endedId_ = subscriptions_.Add(ChallengeManager::OnChallengeEnded,
                                      [this](ChallengeDataSO*, EnemyDataSO*, bool) { OnChallengeEnded(); });
}

// The buttons keep their running look here; they change only once the player continues.
void ChallengeButton::OnChallengeEnded() {
    subscriptions_.Drop(endedId_);
    if (!continueId_)
        continueId_ = subscriptions_.Add(ChallengeManager::OnContinueAfterChallengeEnded,
                                         [this] { OnContinueAfterChallengeEnded(); });
}

// Brings the challenge button back with the cooldown in place of its label, then listens to the
// timer.
void ChallengeButton::OnContinueAfterChallengeEnded() {
    subscriptions_.Drop(continueId_);
    Show(challengeButton, true);
    Show(cooldownTimerText, true);
    Show(giveUpButton, false);
    Show(buttonText, false);
    if (!cooldownId_)
        cooldownId_ = subscriptions_.Add(ChallengeManager::OnChallengeCooldownTimerUpdated,
                                         [this](float timer) { OnCooldownTimerUpdated(timer); });
}

void ChallengeButton::OnCooldownTimerUpdated(float timer) {
    // The text is rebuilt only when the rounded seconds differ from those last shown.
    if (cooldownTimerText && cooldownShown_.ShowFixed(timer, "F0"))
        cooldownTimerText->text = cooldownShown_.text() + "sec";
    // The final tick ends the cooldown: the listener goes, so later timer events are ignored, and
    // the label returns.
    if (timer <= 0) {
        subscriptions_.Drop(cooldownId_);
        Show(cooldownTimerText, false);
        Show(buttonText, true);
    }
}
