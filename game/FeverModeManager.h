#pragma once
// Fever mode: charged by summoning, it starts by itself when full; while it lasts summoning
// costs no stamina and damage cycles run twice as fast (the wizard applies both).
// Readers treat an absent manager as fever off.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/LiveInstance.h"

class FeverModeManager : public engine::Component, private LiveInstance<FeverModeManager> {
public:
    static FeverModeManager* Instance() { return LiveInstance<FeverModeManager>::Live(); }
    // True only while a manager exists and its mode runs.
    static bool Active() { return Instance() && Instance()->feverModeActive; }

    // The fever bar's fill: charge while charging, time left while active.
    static inline engine::OwnedEvent<FeverModeManager, float> OnFeverModeCounterUpdated;

    std::int32_t feverModeCounterTarget = 200;
    float feverModeDuration = 15;
    bool feverModeActive = false;
    float feverModeTimer = 0;
    // Space toggles fever mode; for design sessions only, never on by default.
    bool devKeys = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void IncrementCounter();
    void SetFeverModeState(bool state);
    void RefreshFeverModeFill();

private:
    engine::Subscriptions subscriptions_;
};
