/*
 * Passes a tap on the continue control to the energy phase.
 */
#include "game/Tutorial/TutorialUI_Energy.h"

#include "game/Tutorial/Phases/TutorialPhase_Energy.h"

void TutorialUI_Energy::TapToContinueButton() {
    TutorialPhase_Energy::ContinueTapped();
}
