/*
 * Passes a tap on the continue control to the stamina phase.
 */
#include "game/Tutorial/TutorialUI_Stamina.h"

#include "game/Tutorial/Phases/TutorialPhase_Stamina.h"

void TutorialUI_Stamina::TapToContinueButton() {
    TutorialPhase_Stamina::ContinueTapped();
}
