#pragma once
// What the energy and stamina overlays share: their target bar is enlarged once shown and
// restored when the overlay goes, and a tap-to-continue control appears after a while. The
// enlarged bar stays inside the screen.
#include "engine/core/Routine.h"
#include "game/Tutorial/TutorialUI_Base.h"

class TutorialUI_BarFocus : public TutorialUI_Base {
public:
    static constexpr float tapToContinueDelay = 2.5f;
    static constexpr float scaleDuration = 0.3f;

    engine::GameObject* tapToContinue = nullptr;
    // The target's local x scale before enlarging; 0 until recorded.
    float hpBarOriginalScale = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Bound to the tap-to-continue control.
    virtual void TapToContinueButton() = 0;

protected:
    virtual float EnlargeFactor() const = 0;
    engine::Routine ShowUI_CO() override;

private:
    engine::Routine ShowTapToContinue_CO();
};
