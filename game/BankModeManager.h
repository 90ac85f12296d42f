#pragma once
// Bank mode: charged by summoning and started by the player once full; while it lasts the
// special bank object takes the selected object's place. Readers treat an absent manager as
// bank mode off.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/LiveInstance.h"

class BankModeManager : public engine::Component, private LiveInstance<BankModeManager> {
public:
    static BankModeManager* Instance() { return LiveInstance<BankModeManager>::Live(); }
    static bool Active() { return Instance() && Instance()->bankModeActive; }

    // The bank bar's fill: charge while charging, time left while active.
    static inline engine::OwnedEvent<BankModeManager, float> OnBankModeCounterUpdated;
    // Both are raised before the flag changes: handlers see the mode as it was.
    static inline engine::OwnedEvent<BankModeManager> OnBankModeStarted;
    static inline engine::OwnedEvent<BankModeManager> OnBankModeEnded;

    std::int32_t bankModeCounterTarget = 300;
    float bankModeDuration = 20;
    float bankModeTimer = 0;
    bool bankModeActive = false;
    // B toggles bank mode; for design sessions only, never on by default.
    bool devKeys = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void IncrementCounter();
    void SetBankModeState(bool state);
    void RefreshBankModeFill();
    bool BankModeReady() const;

private:
    engine::Subscriptions subscriptions_;
};
