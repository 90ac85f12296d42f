#pragma once
// Overlay of the energy phase: the object's bar enlarged 1.5 times.
#include "game/Tutorial/TutorialUI_BarFocus.h"

class TutorialUI_Energy : public TutorialUI_BarFocus {
public:
    void TapToContinueButton() override;

protected:
    float EnlargeFactor() const override { return 1.5f; }
};
