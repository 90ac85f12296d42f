#pragma once
// The object's bar: the overlay enlarges it; tapping continue ends the phase.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_Energy : public TutorialPhaseSO {
public:
    // Raised by the overlay's tap-to-continue control, through ContinueTapped.
    static inline engine::OwnedEvent<TutorialPhase_Energy> ButtonClicked;
    static void ContinueTapped() { ButtonClicked.Invoke(); }

    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId clickedId_ = 0;
};
