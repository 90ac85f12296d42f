#pragma once
// The countdown bar of the advertisement scenes: "00:15" down to "00:00" and on below it.
#include <string>

#include "engine/core/Component.h"

class AdsTimerBar : public engine::Component {
public:
    float initialTimer = 15;
    std::string timerText;  // what the bar's label shows
    float currentTimer = 0;

    void Start() override;
    void Update() override;
    void RefreshText();
};
