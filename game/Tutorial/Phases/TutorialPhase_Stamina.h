#pragma once
// The stamina bar: stamina does not recover while it runs; tapping continue ends the phase.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_Stamina : public TutorialPhaseSO {
public:
    // Raised by the overlay's tap-to-continue control, through ContinueTapped.
    static inline engine::OwnedEvent<TutorialPhase_Stamina> ButtonClicked;
    static void ContinueTapped() { ButtonClicked.Invoke(); }

    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId clickedId_ = 0;
};
