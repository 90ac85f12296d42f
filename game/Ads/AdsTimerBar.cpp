#include "game/Ads/AdsTimerBar.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

void AdsTimerBar::Start() {
    currentTimer = initialTimer;
    RefreshText();
}

void AdsTimerBar::Update() {
    currentTimer -= engine::Time::deltaTime();
    RefreshText();
}

void AdsTimerBar::RefreshText() {
    // Truncated toward zero, two digits at least; below zero the sign leads ("-01").
    const int seconds = static_cast<int>(currentTimer);
    timerText = "00:" + (seconds < 0 ? fmt::format("-{:02d}", -seconds) : fmt::format("{:02d}", seconds));
}
