/*
 * Counts down from initialTimer by the frame time and rewrites the label after each step.
 */
#include "game/Ads/AdsTimerBar.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void AdsTimerBar::Start() {
    currentTimer = initialTimer;
    RefreshText();
}

void AdsTimerBar::Update() {
    currentTimer -= engine::Time::deltaTime();
    RefreshText();
}

void AdsTimerBar::RefreshText() {
    // Whole seconds, truncated, two digits at least.
    const int seconds = static_cast<int>(currentTimer);
    // 14.98 seconds left already reads "00:14".
    if (timerText) timerText->text = fmt::format("00:{:02d}", seconds < 0 ? 0 : seconds);
}
