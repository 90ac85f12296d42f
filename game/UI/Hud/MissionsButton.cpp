/*
 * Shows the popup on a press unless a challenge is running, and sets the badge by asking the
 * popup. Awake puts the handlers in one subscription set that lasts until OnDestroy, not
 * OnDisable, since a hidden button must still hear the event that shows it again.
 */
#include "game/UI/Hud/MissionsButton.h"

#include "engine/core/GameObject.h"
#include "game/ChallengeManager.h"
#include "game/MissionsManager.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/Hud/SideButtonVisibility.h"

void MissionsButton::Awake() {
    SideButtonVisibility::HideDuringChallenge(subscriptions_, gameObject());
    SideButtonVisibility::HideDuringBankMode(subscriptions_, gameObject());
    if (!badge) return;
    RefreshNotificationBadge();
    subscriptions_.Add(MissionsManager::OnMissionValueRefreshed, [this] { RefreshNotificationBadge(); });
    subscriptions_.Add(MissionsManager::OnMissionClaimed, [this] { RefreshNotificationBadge(); });
}

void MissionsButton::OnDestroy() {
    subscriptions_.Clear();
}

void MissionsButton::OpenPopupButton() {
    if (ChallengeManager::Instance() && ChallengeManager::Instance()->challengeStarted) return;
    if (missionPopup) missionPopup->SetActive(true);
}

void MissionsButton::RefreshNotificationBadge() {
    if (!badge) return;
    // A missing popup, or one without a GenericPopup component, switches the badge off.
    auto* popup = missionPopup ? missionPopup->GetComponent<GenericPopup>() : nullptr;
    badge->SetActive(popup && popup->ShouldShowNotificationBadge());
}
