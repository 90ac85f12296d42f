#pragma once
// Gateway for rewarded advertisements. Callers grant their reward in the callback when it
// reports true, then call RewardGranted.
#include <functional>

#include "engine/core/Event.h"

class AdsManager {
public:
    static inline const char* const placementName = "default";

    static inline engine::OwnedEvent<AdsManager> OnRvRewardReceived;
    static void RewardGranted() { OnRvRewardReceived.Invoke(); }

    static void ShowRewarded(std::function<void(bool)> OnRvClosed);
};
