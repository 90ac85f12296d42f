/*
 * Opens a popup on click and follows the challenge and bank mode events by switching its own
 * object off and on. The badge is refreshed only when a subclass asks for it.
 */
#include "game/UI/TabBar/TabBarButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/UI/GenericPopup.h"

void TabBarButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        subscriptions.Add(button->onClick, [this] { OpenPopupButton(); });
    // These subscriptions must survive deactivation, so they are cleared in OnDestroy and not on
    // disable; a hidden button could not otherwise hear the event that shows it again.
    auto hide = [this] { gameObject()->SetActive(false); };
    auto show = [this] { gameObject()->SetActive(true); };
    subscriptions.Add(ChallengeManager::OnChallengeStarted, [hide](ChallengeDataSO*, MatchMode) { hide(); });
    subscriptions.Add(ChallengeManager::OnChallengeEnded,
                      [show](ChallengeDataSO*, EnemyDataSO*, bool) { show(); });
    subscriptions.Add(BankModeManager::OnBankModeStarted, hide);
    subscriptions.Add(BankModeManager::OnBankModeEnded, show);
}

void TabBarButton::OnDestroy() {
    subscriptions.Clear();
}

void TabBarButton::OpenPopupButton() {
    if (ChallengeManager::Instance() && ChallengeManager::Instance()->challengeStarted) return;
    if (popupToOpen) popupToOpen->SetActive(true);
}

void TabBarButton::RefreshNoticationBadge() {
    if (!badge) return;
    // A missing popup, or one without a GenericPopup, turns the badge off.
    auto* popup = popupToOpen ? popupToOpen->GetComponent<GenericPopup>() : nullptr;
    badge->SetActive(popup && popup->ShouldShowNotificationBadge());
}
