#pragma once
// Timed free gifts and the stamina buffs they grant. Skeleton for now: the two multipliers the
// wizard reads, neutral until the free gifts work adds the gifts. An absent manager means no buff.
#include "engine/core/Component.h"

class FreeGiftsManager : public engine::Component {
public:
    static FreeGiftsManager* Instance() { return instance_; }

    float PullPowerBuffedMultiplier() const { return 1.0f; }
    float ExpGoldAcquistionBuffedMultiplier() const { return 1.0f; }
    float StaminaBuffedMultiplier() const { return 1.0f; }
    float StaminaRecoveryBuffedMultiplier() const { return 1.0f; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline FreeGiftsManager* instance_ = nullptr;
};
