/*
 * Opens the gifts popup on a press, and hides its button during challenges and bank mode.
 */
#include "game/UI/Hud/FreeGiftsButton.h"

#include "engine/core/GameObject.h"
#include "game/ChallengeManager.h"
#include "game/UI/Hud/SideButtonVisibility.h"

void FreeGiftsButton::Awake() {
    SideButtonVisibility::HideDuringChallenge(subscriptions_, gameObject());
    SideButtonVisibility::HideDuringBankMode(subscriptions_, gameObject());
}

void FreeGiftsButton::OnDestroy() {
    subscriptions_.Clear();
}

void FreeGiftsButton::OpenPopupButton() {
    // Refuses the press while a challenge is started, independently of the button's visibility.
    if (ChallengeManager::Instance() && ChallengeManager::Instance()->challengeStarted) return;
    if (freeGiftsPopup) freeGiftsPopup->SetActive(true);
}
