#pragma once
// Timed trials on the selected object. Skeleton for now: only the events and the instance
// that the match flow, the wizard and the creatures listen to; the challenge work fills in
// the timers, the ladder and the rewards.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/MatchMode.h"

class ChallengeDataSO;
class EnemyDataSO;

class ChallengeManager : public engine::Component {
public:
    static ChallengeManager* Instance() { return instance_; }

    static inline engine::Event<EnemyDataSO*, ChallengeDataSO*> OnPreChallengeStarted;
    static inline engine::Event<ChallengeDataSO*, MatchMode> OnChallengeStarted;
    static inline engine::Event<ChallengeDataSO*, EnemyDataSO*, bool> OnChallengeEnded;
    static inline engine::Event<> OnContinueAfterChallengeEnded;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline ChallengeManager* instance_ = nullptr;
};
