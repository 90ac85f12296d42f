#pragma once
// The wizard's summoning loop as its watchers (its animations, fever mode) see it: the state,
// the stamina bar and the five moments of the loop. The controller is the one; a watcher reads
// this view and reaches no controller. Only PlayerController raises the events.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/Utility/LiveInstance.h"

class PlayerController;

// Live() is the live wizard's loop; null without a wizard.
class SummoningLoop : public LiveInstance<const SummoningLoop> {
public:
    enum class SummoningState : std::int32_t { idle = 0, summoning = 1, exhaust = 2 };

    static inline engine::OwnedEvent<PlayerController> OnSummonStart;
    static inline engine::OwnedEvent<PlayerController> OnSummonDpsTimer;
    static inline engine::OwnedEvent<PlayerController> OnSummonEnd;
    static inline engine::OwnedEvent<PlayerController> OnExhaustEnter;
    static inline engine::OwnedEvent<PlayerController> OnExhaustExit;

    virtual SummoningState CurrentSummoningState() const = 0;
    virtual float StaminaNomalized() const = 0;

protected:
    ~SummoningLoop() = default;
};
