/*
 * Shows the bank-mode bar from the started event to the ended event, and follows the counter only
 * in between.
 */
#include "game/UI/Hud/BankModeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/BankModeManager.h"

void BankModeUI::Awake() {
    if (challengeHud) challengeHud->SetActive(false);
    subscriptions_.Add(BankModeManager::OnBankModeStarted, [this] { OnBankModeStarted(); });
    subscriptions_.Add(BankModeManager::OnBankModeEnded, [this] { OnBankModeEnded(); });
}

void BankModeUI::OnDestroy() {
    subscriptions_.Clear();
    counterId_ = 0;
}

void BankModeUI::OnBankModeStarted() {
    if (fillBarImage) fillBarImage->SetFillAmount(1);
    if (challengeHud) challengeHud->SetActive(true);
    // A second start without an end in between must not add a second listener.
    if (!counterId_)
        counterId_ = subscriptions_.Add(BankModeManager::OnBankModeCounterUpdated, [this](float value) {
            if (fillBarImage) fillBarImage->SetFillAmount(value);
        });
}

void BankModeUI::OnBankModeEnded() {
    // The next start subscribes again only if counterId_ is back at zero.
    subscriptions_.Drop(counterId_);
    if (challengeHud) challengeHud->SetActive(false);
}
