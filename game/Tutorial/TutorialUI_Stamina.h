#pragma once
// Overlay of the stamina phase: the stamina bar enlarged 1.1 times.
#include "game/Tutorial/TutorialUI_BarFocus.h"

class TutorialUI_Stamina : public TutorialUI_BarFocus {
public:
    void TapToContinueButton() override;

protected:
    float EnlargeFactor() const override { return 1.1f; }
};
