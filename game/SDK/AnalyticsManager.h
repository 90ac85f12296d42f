#pragma once
// Gateway for design events sent by the game's own parts.
#include <string>

class AnalyticsManager {
public:
    static void NewDesignEvent(const std::string& eventName, float eventValue = 0);
};
