#pragma once
// The countdown label of the advertisement scenes: "00:15" down to "00:00". The count goes on
// below zero; the label stays at "00:00" then, as a clock shown to a player never reads negative.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class AdsTimerBar : public engine::Component {
public:
    float initialTimer = 15;
    engine::Text* timerText = nullptr;  // may be empty
    float currentTimer = 0;

    void Start() override;
    void Update() override;
    void RefreshText();
};
