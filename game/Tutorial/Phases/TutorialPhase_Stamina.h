#pragma once
// The stamina bar: stamina does not recover while it runs; tapping continue ends the phase.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_Stamina : public TutorialPhaseSO {
public:
    // Raised by the overlay's tap-to-continue control.
    static inline engine::Event<> ButtonClicked;

    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId clickedId_ = 0;
};
