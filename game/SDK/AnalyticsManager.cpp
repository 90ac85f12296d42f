/*
 * Hands design events on to ZTAnalytics unchanged.
 */
#include "game/SDK/AnalyticsManager.h"

#include "game/SDK/ZTAnalytics.h"

void AnalyticsManager::NewDesignEvent(const std::string& eventName, float eventValue) {
    ZTAnalytics::NewDesignEvent(eventName, eventValue);
}
