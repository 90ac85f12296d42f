#pragma once
// Bank mode: the special bank object replaces the selected one for a while.
// Skeleton for now: the flag and the start/end events the match flow follows; the bank work
// adds the counter and the timer. Readers treat an absent manager as bank mode off.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BankModeManager : public engine::Component {
public:
    static BankModeManager* Instance() { return instance_; }
    static bool Active() { return instance_ && instance_->bankModeActive; }

    static inline engine::Event<> OnBankModeStarted;
    static inline engine::Event<> OnBankModeEnded;

    bool bankModeActive = false;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline BankModeManager* instance_ = nullptr;
};
