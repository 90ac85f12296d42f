#pragma once
// Timed trials on the selected object: summon a number of objects in time, or for dynamic
// objects beat the object's boss. Winning pays, may unlock the next object and moves the
// object one rung up its ladder; every challenge is followed by a cooldown.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Data/MatchMode.h"
#include "game/Utility/LiveInstance.h"

class ChallengeDataSO;
class Creature;
class EnemyDataSO;

class ChallengeManager : public engine::Component, private LiveInstance<ChallengeManager> {
public:
    static constexpr float cooldownDuration = 60;

    static ChallengeManager* Instance() { return LiveInstance<ChallengeManager>::Live(); }

    static inline engine::OwnedEvent<ChallengeManager, EnemyDataSO*, ChallengeDataSO*> OnPreChallengeStarted;
    static inline engine::OwnedEvent<ChallengeManager, ChallengeDataSO*, MatchMode> OnChallengeStarted;
    static inline engine::OwnedEvent<ChallengeManager, ChallengeDataSO*, EnemyDataSO*, bool> OnChallengeEnded;
    static inline engine::OwnedEvent<ChallengeManager> OnContinueAfterChallengeEnded;
    // seconds left
    static inline engine::OwnedEvent<ChallengeManager, float> OnChallengeTimerUpdated;
    // summoned so far, target; (0, 0) in boss fights
    static inline engine::OwnedEvent<ChallengeManager, int, int> OnChallengeObjectDestroyed;
    // seconds left
    static inline engine::OwnedEvent<ChallengeManager, float> OnChallengeCooldownTimerUpdated;

    EnemyDataSO* currentChallengeObject = nullptr;
    ChallengeDataSO* currentChallengeData = nullptr;
    MatchMode currentChallengeMode = MatchMode::normal;
    float challengeTimer = 0;
    float cooldownTimer = 0;
    int currentChallengeLevel = 0;
    int currentChallengeObjectIndex = 0;
    int destroyedObjectCounter = 0;
    bool challengeStarted = false;
    bool challengeWon = false;
    bool challengeLost = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartChallengeButton();
    void StartChallenge();
    void EndChallenge(bool challengeCompleted);
    // Shows the rewards of the win; they were paid and saved when it was won.
    void GetChallengeRewards();
    void ContinueAfterEndChallenge();

    void OnCreatureSummoned(Creature* creature);
    void OnBossDeath();

private:
    void Unsubscribe();
    void PayWin();

    // What the player sees of the paid win, waiting for the result to be answered.
    std::vector<std::function<void()>> winShows_;
    engine::SubscriptionId summonedId_ = 0;
    engine::SubscriptionId bossDeathId_ = 0;
};
