/*
 * Shows the bank-mode counter as a fill bar and a percentage, and starts the mode on a press if
 * the manager reports it ready. The counter event is the only thing that redraws it.
 */
#include "game/UI/Hud/BankModeButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BankModeManager.h"
#include "game/UI/Hud/SideButtonVisibility.h"
#include "game/Utility/BigNumber/NumberFormat.h"

void BankModeButton::Awake() {
    subscriptions_.Add(BankModeManager::OnBankModeCounterUpdated,
                       [this](float value) { RefreshCharge(value); });
    SideButtonVisibility::HideDuringChallenge(subscriptions_, gameObject());
}

void BankModeButton::OnDestroy() {
    subscriptions_.Clear();
}

void BankModeButton::ActivateBankMode() {
    BankModeManager* manager = BankModeManager::Instance();
    if (manager && manager->BankModeReady()) manager->SetBankModeState(true);
}

void BankModeButton::RefreshCharge(float fillAmount) {
    if (bankImageFill) {
        bankImageFill->SetFillAmount(fillAmount);
        // A charge of 0.42 reads "42%" in the dimmer charging tint. During bank mode the bar keeps
        // full brightness even below 1.
        const float tint = fillAmount >= 1 || BankModeManager::Active() ? 1.0f : chargingTint;
        bankImageFill->color = {tint, tint, tint, 1};
    }
    if (bankFillText) bankFillText->text = FormatNumber(fillAmount * 100.0, "F0") + "%";
}
