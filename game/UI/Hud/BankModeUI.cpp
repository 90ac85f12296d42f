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
    BankModeManager::OnBankModeCounterUpdated.Unsubscribe(counterId_);
    counterId_ = 0;
}

void BankModeUI::OnBankModeStarted() {
    if (fillBarImage) fillBarImage->SetFillAmount(1);
    if (challengeHud) challengeHud->SetActive(true);
    if (!counterId_)
        counterId_ = BankModeManager::OnBankModeCounterUpdated.Subscribe([this](float value) {
            if (fillBarImage) fillBarImage->SetFillAmount(value);
        });
}

void BankModeUI::OnBankModeEnded() {
    BankModeManager::OnBankModeCounterUpdated.Unsubscribe(counterId_);
    counterId_ = 0;
    if (challengeHud) challengeHud->SetActive(false);
}
