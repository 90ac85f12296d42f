/*
 * Opens the login calendar and keeps a badge on its button in step with it. The badge follows the
 * popup's own answer, asked again when the login manager is initialized and whenever its data
 * changes.
 */
#include "game/UI/Hud/DailyLoginGiftsButton.h"

#include "engine/core/GameObject.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/Hud/SideButtonVisibility.h"

void DailyLoginGiftsButton::Awake() {
    SideButtonVisibility::HideDuringChallenge(subscriptions_, gameObject());
    SideButtonVisibility::HideDuringBankMode(subscriptions_, gameObject());
    if (!badge) return;
    // Refreshed at once as well, in case the manager was initialized before this button woke up.
    RefreshNotificationBadge();
    subscriptions_.Add(DailyLoginGiftsManager::OnInitialized, [this] { RefreshNotificationBadge(); });
    subscriptions_.Add(DailyLoginGiftsManager::OnChanged, [this] { RefreshNotificationBadge(); });
}

void DailyLoginGiftsButton::OnDestroy() {
    subscriptions_.Clear();
}

void DailyLoginGiftsButton::OpenPopupButton() {
    DailyLoginGiftsManager* manager = DailyLoginGiftsManager::Instance();
    // Until the manager is initialized a press shows a warning toast and leaves the popup closed.
    if (manager && manager->Initialized) {
        if (dailyLoginGiftsPopup) dailyLoginGiftsPopup->SetActive(true);
    } else if (ToastMessageUI* toast = ToastMessageUI::Instance()) {
        toast->ScheduleToastMessage("Not initialized yet", ToastMessageUI::Type::warning);
    }
}

void DailyLoginGiftsButton::RefreshNotificationBadge() {
    if (!badge) return;
    // Asked through the base class, so any popup type can sit behind this button; no popup means
    // no badge.
    auto* popup = dailyLoginGiftsPopup ? dailyLoginGiftsPopup->GetComponent<GenericPopup>() : nullptr;
    badge->SetActive(popup && popup->ShouldShowNotificationBadge());
}
