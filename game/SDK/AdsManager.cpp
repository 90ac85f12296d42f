/*
 * Sends rewarded-ad requests to the mediation service under one placement name.
 */
#include "game/SDK/AdsManager.h"

#include "engine/services/ZTMediation.h"

void AdsManager::ShowRewarded(std::function<void(bool)> OnRvClosed) {
    engine::ZTMediation::ShowRewarded(std::move(OnRvClosed), placementName);
}
