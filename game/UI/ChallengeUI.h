/*
 * Declares a popup that sits between the player and ChallengeManager: the public button methods
 * pass decisions on to the manager, and the private handlers react to the events it raises. The
 * pointers refer to scene objects, and the methods check those they use for null, so a layout may
 * leave some of them out.
 */
#pragma once
// The screen of a challenge from its announcement to its result: the goal popup, the timer
// bar and counter while it runs, then the completed (with rewards and the unlocked object)
// or failed popup a second after the end.
#include <string>

#include "engine/core/Event.h"
#include "engine/tween/SequenceHandle.h"
#include "game/Data/MatchMode.h"
#include "game/UI/GenericPopup.h"
#include "game/Utility/BigNumber/NumberText.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class ChallengeDataSO;
class EnemyDataSO;

class ChallengeUI : public GenericPopup {
public:
    // In seconds; the bar pulses strictly below this value, so not yet at exactly 10.
    static constexpr float runningOutThreshold = 10;
    static constexpr float resultDelay = 1;

    // Shown when a challenge starts and kept up behind the result popup until one of the result
    // buttons hides it.
    engine::GameObject* challengeHud = nullptr;
    engine::GameObject* challengeTimerBar = nullptr;
    engine::Image* challengeBarFill = nullptr;
    engine::Text* challengeBarTimerText = nullptr;
    engine::Text* objectsDestroyedText = nullptr;
    engine::GameObject* oneSecondAddedText = nullptr;
    engine::GameObject* challengeGoalPopup = nullptr;
    engine::GameObject* startChallengeButton = nullptr;
    engine::GameObject* closePopupButton = nullptr;
    engine::Image* challengeGoalIcon = nullptr;
    engine::Text* challengeNameText = nullptr;
    engine::Text* challengeAmountText = nullptr;
    engine::Text* challengeDurationText = nullptr;
    engine::GameObject* challengeFailedPopup = nullptr;
    engine::GameObject* challengeCompletedPopup = nullptr;
    engine::GameObject* rewardCellPrefab = nullptr;  // hidden template under rewardsCellsParent
    engine::Transform* rewardsCellsParent = nullptr;
    engine::Image* rewardObjectImage = nullptr;
    engine::Text* rewardObjectText = nullptr;
    engine::GameObject* rewardObjectContainer = nullptr;
    // Full length of the current challenge in seconds, the divisor for the bar's fill; 0 leaves
    // the bar empty.
    float challengeDuration = 0;
    // The running pulse of the timer bar. While it is active no second one is started.
    engine::SequenceHandle timeIsRunningOutAnim;

    bool ShouldShowNotificationBadge() override { return false; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartChallengeButton();
    void CancelChallengeButton();
    void GetRewardsButton();
    void ChallengeFailedOkButton();

    void ShowChallengeGoalPopup(EnemyDataSO* enemyDataSO, ChallengeDataSO* challengeDataSO);
    void UpdateChallengeBar(float timer);
    void UpdateObjectsDestroyedText(int amount, int target);

private:
    void OnChallengeStarted(ChallengeDataSO* challengeDataSO, MatchMode matchMode);
    void OnChallengeEnded(ChallengeDataSO* challengeDataSO, EnemyDataSO* enemyDataSO,
                          bool challengeCompleted);
    void UnsubscribeRunning();
    void ClearRewards();
    engine::Routine ShowChallengeCompletedPopup(bool win);

    // Holds callbacks that capture this object, so it is cleared in OnDestroy.
    engine::Subscriptions subscriptions_;
    NumberText timerShown_;  // the bar's seconds, redrawn every frame
    // These three ids belong to handlers that exist from a challenge's start to its end;
    // UnsubscribeRunning drops them together.
    engine::SubscriptionId timerId_ = 0;
    engine::SubscriptionId endedId_ = 0;
    engine::SubscriptionId destroyedId_ = 0;
};
