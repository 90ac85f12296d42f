#pragma once
// Counts the free gifts' timers down, one second at a time while the game runs, and answers
// the buff queries of the stats and the wizard. An absent manager means no buff.
#include "engine/core/Component.h"
#include "game/Data/PlayerStats/StatBuffs.h"
#include "game/Utility/LiveInstance.h"

class AttackBuffGiftDataSO;
class PlayerData;

class FreeGiftsManager : public engine::Component, public StatBuffs, private LiveInstance<FreeGiftsManager> {
public:
    static FreeGiftsManager* Instance() { return LiveInstance<FreeGiftsManager>::Live(); }

    // Seconds gathered toward the next one-second tick.
    float timer = 0;

    // The first running gift (in record order) that is an attack buff; null when none runs.
    AttackBuffGiftDataSO* GetAttackBuff() const;
    float PullPowerBuffedMultiplier() const override;
    float StaminaBuffedMultiplier() const;
    float StaminaRecoveryBuffedMultiplier() const;
    // 2 while any experience-and-gold gift runs, else 1.
    float ExpGoldAcquistionBuffedMultiplier() const override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static PlayerData* Record();
};
