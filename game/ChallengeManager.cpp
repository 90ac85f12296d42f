#include "game/ChallengeManager.h"

void ChallengeManager::Awake() { instance_ = this; }

void ChallengeManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}
