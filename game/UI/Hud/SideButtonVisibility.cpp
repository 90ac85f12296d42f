/*
 * Hides an object on a mode's start event and shows it on the end event. The handlers capture a
 * bare pointer, so the caller must clear its subscriptions before the object dies, but not when it
 * is merely disabled, or the end event could not bring it back.
 */
#include "game/UI/Hud/SideButtonVisibility.h"

#include "engine/core/GameObject.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"

void SideButtonVisibility::HideDuringChallenge(engine::Subscriptions& subscriptions,
                                               engine::GameObject* self) {
    subscriptions.Add(ChallengeManager::OnChallengeStarted,
                      [self](ChallengeDataSO*, MatchMode) { self->SetActive(false); });
    subscriptions.Add(ChallengeManager::OnChallengeEnded,
                      [self](ChallengeDataSO*, EnemyDataSO*, bool) { self->SetActive(true); });
}

void SideButtonVisibility::HideDuringBankMode(engine::Subscriptions& subscriptions,
                                              engine::GameObject* self) {
    subscriptions.Add(BankModeManager::OnBankModeStarted, [self] { self->SetActive(false); });
    subscriptions.Add(BankModeManager::OnBankModeEnded, [self] { self->SetActive(true); });
}
