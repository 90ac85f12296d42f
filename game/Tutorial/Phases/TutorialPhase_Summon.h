#pragma once
// First hold: ends with a summoned creature, or after 3 seconds of summoning in total at the
// end of the damage cycle then running. The hint hides while the player holds and comes
// back after 2 seconds without summoning.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_Summon : public TutorialPhaseSO {
public:
    static constexpr float hintDelay = 2;
    static constexpr float summonTimeToEnd = 3;

    float timer = 0;
    float totalSummonTime = 0;
    engine::RoutineHandle summonCo;

    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::Routine UpdatePhase();
    void OnSummonDpsTimer();
    void Unsubscribe();

    engine::SubscriptionId summonedId_ = 0;
    engine::SubscriptionId dpsTimerId_ = 0;
};
