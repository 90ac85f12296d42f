#pragma once
// The wizard: stamina, the summoning state machine, the power and stamina of every frame of
// channelling, the super-summon roll and the damage cycles.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Data/MatchMode.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/PlayerStats/PlayerStatType.h"
#include "game/Player/SummoningLoop.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/LiveInstance.h"

class ChallengeDataSO;
class EnemyDataSO;
class PlayerAnimations;

namespace engine {
class ParticleSystem;
}

class PlayerController : public engine::Component,
                         public SummoningLoop,
                         private LiveInstance<PlayerController> {
public:
    static PlayerController* Instance() { return LiveInstance<PlayerController>::Live(); }

    // stamina, maximum, normalized, exhausted
    static inline engine::OwnedEvent<PlayerController, BigNumber, BigNumber, float, bool>
        OnStaminaValuesUpdated;
    // OnSummonStart, OnSummonDpsTimer, OnSummonEnd, OnExhaustEnter, OnExhaustExit and
    // SummoningState: see SummoningLoop.

    BigNumber stamina = 0;  // never saved: every launch starts full
    float baseDamageTime = 0.7f;
    float summonVisualTime = 0.7f;
    float feverSummonVisualTime = 0.35f;
    engine::ParticleSystem* upgradeStatAdsParticle = nullptr;
    PlayerAnimations* playerAnimations = nullptr;  // on the same object
    bool isSummoning = false;
    bool hideSummoningFrags = false;
    float checkForSuperTimer = 0;
    float dpsTimer = 0;
    bool isSuperSummon = false;
    bool summonStarted = false;
    bool canRecoverStamina = true;
    engine::RoutineHandle summoningCo;
    SummoningState summoningState = SummoningState::idle;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    BigNumber SummonPower() const;
    BigNumber SuperSummonPower() const;
    BigNumber StaminaMax() const;
    BigNumber StaminaRecoverySpeed() const;
    float StaminaNomalized() const override;
    SummoningState CurrentSummoningState() const override { return summoningState; }

    void DoSummon(bool firstClick);
    void DoSummon2(bool userInput);
    bool IsSuperSummon();
    BigNumber SummonPowerPerFrame(BigNumber power) const;
    BigNumber StaminaConsumptionPerFrame(BigNumber summonPowerPerFrame) const;
    float GetSummonVisualTime(BigNumber power = 0, BigNumber hp = 0) const;
    void FinishSummoning();
    void PlayerExhaust();
    void StaminaUpdated();
    void RecoverStamina();
    engine::Routine CheckEndSummon();
    engine::Routine ResetIsExhaust_CO();

    void OnChallengeStarted(ChallengeDataSO* challengeDataSO, MatchMode matchMode);
    void OnChallengeEnded(ChallengeDataSO* challengeDataSO, EnemyDataSO* enemyDataSO, bool success);

    void PlayUpgradeStatAdsParticle();
    void SetPlayerPosition(float cameraOrthSize, bool isChallenge);

private:
    BigNumber StatValue(PlayerStatType type) const;
    void StopEndCheck();
    // StaminaUpdated with the maximum already worked out.
    void RaiseStaminaValues(const BigNumber& max);

    engine::Subscriptions subscriptions_;
    engine::SubscriptionId challengeEndedId_ = 0;
    // The stamina and power stats are asked several times a frame; each keeps its last value.
    mutable std::array<KeptStatValue, 7> keptStats_;
};
