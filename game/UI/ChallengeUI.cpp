/*
 * Drives the challenge screen from ChallengeManager's events and sends the player's button presses
 * back to it. An announcement fills and opens the goal popup; a start shows the HUD and adds three
 * further handlers for timer, catches and end; the end drops those three, prepares the rewards and
 * opens a result popup after a delay. The result buttons then close the screen and tell the
 * manager to continue. The object is inactive between challenges, so the handlers that wake it
 * have to outlive its being switched off.
 */
#include "game/UI/ChallengeUI.h"

#include <cctype>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ChallengeManager.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Utility/BigNumber/NumberFormat.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
void Show(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void Show(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
std::string Upper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for most negative values, and a
    // plain char holding a non-ASCII byte can be negative.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void ChallengeUI::Awake() {
    GenericPopup::Awake();
    Show(challengeHud, false);
    Show(challengeGoalPopup, false);
    Show(challengeFailedPopup, false);
    Show(challengeCompletedPopup, false);
    Show(oneSecondAddedText, false);
    // These two subscriptions last until OnDestroy. They are made here because the object switches
    // itself off below and must still hear the next announcement.
    subscriptions_.Add(ChallengeManager::OnPreChallengeStarted,
                       [this](EnemyDataSO* e, ChallengeDataSO* c) { ShowChallengeGoalPopup(e, c); });
    subscriptions_.Add(ChallengeManager::OnChallengeStarted,
                       [this](ChallengeDataSO* c, MatchMode m) { OnChallengeStarted(c, m); });
    gameObject()->SetActive(false);
}

void ChallengeUI::OnDisable() {
    // Completing the pulse, instead of killing it, takes it to the end of its second yoyo loop,
    // where colour and scale are back at their starting values; a kill could leave the bar tinted
    // or enlarged.
    if (timeIsRunningOutAnim.IsActive()) timeIsRunningOutAnim.Complete();
    timeIsRunningOutAnim = {};
}

void ChallengeUI::OnDestroy() {
    subscriptions_.Clear();
    UnsubscribeRunning();
    timeIsRunningOutAnim.Kill();
}

void ChallengeUI::UnsubscribeRunning() {
    subscriptions_.Drop(timerId_);
    subscriptions_.Drop(endedId_);
    subscriptions_.Drop(destroyedId_);
}

void ChallengeUI::StartChallengeButton() {
    // The goal popup is left open here; OnChallengeStarted closes it once the manager reports the
    // start.
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->StartChallenge();
}

void ChallengeUI::CancelChallengeButton() {
    Show(challengeGoalPopup, false);
    gameObject()->SetActive(false);
}

void ChallengeUI::GetRewardsButton() {
    // The screen is put away before the manager is called, so that if continuing announces another
    // challenge at once, its goal popup is not hidden again.
    Show(challengeCompletedPopup, false);
    Show(challengeHud, false);
    gameObject()->SetActive(false);
    if (ChallengeManager* manager = ChallengeManager::Instance()) {
        manager->GetChallengeRewards();
        manager->ContinueAfterEndChallenge();
    }
}

void ChallengeUI::ChallengeFailedOkButton() {
    Show(challengeFailedPopup, false);
    Show(challengeHud, false);
    gameObject()->SetActive(false);
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->ContinueAfterEndChallenge();
}

void ChallengeUI::ShowChallengeGoalPopup(EnemyDataSO* enemyDataSO, ChallengeDataSO* challengeDataSO) {
    if (!enemyDataSO || !challengeDataSO) return;
    std::string durationPrefix;
    // The data's type picks the wording: anything other than a normal challenge is presented as a
    // boss fight, without an amount.
    if (auto* normal = dynamic_cast<NormalChallengeDataSO*>(challengeDataSO)) {
        if (challengeGoalIcon) challengeGoalIcon->sprite = UISprites::Get(enemyDataSO->enemyImage);
        if (challengeNameText) challengeNameText->text = enemyDataSO->enemyName;
        if (challengeAmountText) challengeAmountText->text = "x" + std::to_string(normal->targetToReach);
        durationPrefix = "Catch in ";
    } else {
        BossDataSO* boss = enemyDataSO->bossData;
        if (challengeGoalIcon) challengeGoalIcon->sprite = boss ? UISprites::Get(boss->bossImage) : nullptr;
        if (challengeNameText) challengeNameText->text = boss ? boss->bossName : std::string();
        if (challengeAmountText) challengeAmountText->text.clear();
        durationPrefix = "Defeat Boss in ";
    }
    // The cast drops the fraction, so a duration of 30.9 reads as 30 seconds.
    if (challengeDurationText)
        challengeDurationText->text =
            durationPrefix + std::to_string(static_cast<long long>(challengeDataSO->duration)) + " seconds";
    Show(closePopupButton, true);
    Show(challengeGoalPopup, true);
    gameObject()->SetActive(true);
}

void ChallengeUI::OnChallengeStarted(ChallengeDataSO* challengeDataSO, MatchMode matchMode) {
    Show(challengeGoalPopup, false);
    // Set before the bar is updated, since the fill is divided by it; missing data gives 0, which
    // draws an empty bar.
    challengeDuration = challengeDataSO ? challengeDataSO->duration : 0;
    UpdateChallengeBar(challengeDuration);
    if (matchMode == MatchMode::bossFight) {
        Show(objectsDestroyedText, false);
    } else {
        Show(objectsDestroyedText, true);
        auto* normal = dynamic_cast<NormalChallengeDataSO*>(challengeDataSO);
        UpdateObjectsDestroyedText(0, normal ? normal->targetToReach : 0);
    }
    // Removes handlers left from an earlier challenge, so a new start without an end in between
    // does not update the HUD and show the toast twice.
    UnsubscribeRunning();
    timerId_ = subscriptions_.Add(ChallengeManager::OnChallengeTimerUpdated,
                                  [this](float t) { UpdateChallengeBar(t); });
    endedId_ = subscriptions_.Add(
        ChallengeManager::OnChallengeEnded,
        [this](ChallengeDataSO* c, EnemyDataSO* e, bool won) { OnChallengeEnded(c, e, won); });
    destroyedId_ =
        subscriptions_.Add(ChallengeManager::OnChallengeObjectDestroyed, [this](int amount, int target) {
            UpdateObjectsDestroyedText(amount, target);
            if (ToastMessageUI* toast = ToastMessageUI::Instance())
                toast->ScheduleToastMessage("+1 second", ToastMessageUI::Type::success);
        });
    Show(challengeHud, true);
}

void ChallengeUI::UpdateChallengeBar(float timer) {
    if (challengeBarTimerText && timerShown_.ShowFixed(timer, "F1"))
        challengeBarTimerText->text = timerShown_.text() + " sec";
    // With 7.5 seconds left of 30 the fill is 0.25; the test keeps a zero duration from being
    // divided by.
    if (challengeBarFill)
        challengeBarFill->SetFillAmount(challengeDuration > 0 ? timer / challengeDuration : 0);
    // Below the threshold one pulse runs at a time, 0.3 seconds out and 0.3 back. On completion
    // the handle is emptied, so the next timer update starts another and the bar keeps pulsing
    // while time runs out.
    if (timer < runningOutThreshold && !timeIsRunningOutAnim.IsActive() && challengeBarFill &&
        challengeTimerBar) {
        engine::Image* fill = challengeBarFill;
        timeIsRunningOutAnim = engine::Tween::Sequence();
        timeIsRunningOutAnim
            .Append(engine::Tween::To([fill] { return fill->color; },
                                      [fill](engine::Color c) { fill->color = c; }, engine::Color{1, 1, 1, 1},
                                      0.3f)
                        .SetLoops(2, engine::LoopType::yoyo)
                        .SetEase(engine::Ease::linear))
            .Join(engine::Tween::Scale(challengeTimerBar->transform(), 1.2f, 0.3f)
                      .SetLoops(2, engine::LoopType::yoyo)
                      .SetEase(engine::Ease::linear))
            .OnComplete([this] { timeIsRunningOutAnim = {}; })
            .SetLink(challengeTimerBar);
    }
}

void ChallengeUI::UpdateObjectsDestroyedText(int amount, int target) {
    if (objectsDestroyedText)
        objectsDestroyedText->text = std::to_string(amount) + "/" + std::to_string(target) + " caught";
}

void ChallengeUI::ClearRewards() {
    if (!rewardsCellsParent) return;
    // Gathered first and removed afterwards, so the child list is not changed while it is being
    // indexed.
    std::vector<engine::GameObject*> stale;
    for (int i = 0; i < rewardsCellsParent->childCount(); ++i) {
        engine::GameObject* child = rewardsCellsParent->GetChild(i)->gameObject();
        if (child != rewardCellPrefab && !child->isDestroyed()) stale.push_back(child);
    }
    for (engine::GameObject* child : stale) {
        // Hidden at once, so an old cell does not show beside the new ones if its removal takes
        // effect later.
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
    Show(rewardCellPrefab, false);
}

void ChallengeUI::OnChallengeEnded(ChallengeDataSO* challengeDataSO, EnemyDataSO* enemyDataSO,
                                   bool challengeCompleted) {
    // From here on no timer tick or catch alters the HUD, which stays up through the result delay.
    UnsubscribeRunning();
    if (challengeCompleted && challengeDataSO) {
        ClearRewards();
        if (rewardCellPrefab && rewardsCellsParent) {
            for (auto& [resource, amount] :
                 challengeDataSO->Rewards(enemyDataSO, SaveLoadManager::LiveRecord())) {
                if (!resource) continue;
                // The cell just displays the multiplied amount; the rewards themselves are
                // requested from the manager in GetRewardsButton.
                engine::GameObject* cell = UIFactory::Clone(rewardCellPrefab, rewardsCellsParent);
                if (!cell) continue;
                if (auto* reward = cell->GetComponentInChildren<RewardCell>(true))
                    reward->Setup(UISprites::Get(resource->icon),
                                  resource->MultipliedRewardValue(amount, SaveLoadManager::LiveRecord()), "");
                // ClearRewards hid the template, so a copy made from it has to be switched on.
                cell->SetActive(true);
            }
        }
        // Stays null when the challenge unlocks nothing or no further object is found, and the
        // container below is then hidden.
        EnemyDataSO* next = nullptr;
        if (challengeDataSO->unlockNewObject && GameDesign::Config() && ChallengeManager::Instance())
            next = GameDesign::Config()->GetNextObjectToUnlock(
                ChallengeManager::Instance()->currentChallengeObject);
        if (next) {
            if (rewardObjectImage) rewardObjectImage->sprite = UISprites::Get(next->enemyImage);
            if (rewardObjectText) rewardObjectText->text = Upper(next->enemyName);
        }
        Show(rewardObjectContainer, next != nullptr);
    }
    StartCoroutine(ShowChallengeCompletedPopup(challengeCompleted));
}

engine::Routine ChallengeUI::ShowChallengeCompletedPopup(bool win) {
    co_await engine::WaitForSeconds(resultDelay);
    Show(win ? challengeCompletedPopup : challengeFailedPopup, true);
}
