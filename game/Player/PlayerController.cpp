/*
 * Turns presses into channelled summoning and runs the stamina that pays for it. DoSummon decides
 * by state whether a press counts, and DoSummon2 performs one frame: the super roll, the stamina
 * cost, the power delivered and the damage cycle. Each such frame leaves a CheckEndSummon pending,
 * which the next DoSummon2 cancels; if none comes, it completes the cycle or ends the summon.
 * Update refills stamina, and running dry locks summoning until a quarter is back. Effects and
 * displays follow through the events raised here.
 */
#include "game/Player/PlayerController.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/Audio/AudioManager.h"
#include "game/CameraController.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Creature/CreatureMatch.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/FeverModeManager.h"
#include "game/FreeGiftsManager.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Vibration/HapticFeedback.h"

namespace {
Creature* CurrentCreature() {
    CreatureMatch* match = CreatureMatch::Live();
    return match ? match->CurrentCreature() : nullptr;
}

void ShakeCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->ShakeCamera(0);
}

AudioManager* Audio() {
    return AudioManager::Instance();
}
}  // namespace

void PlayerController::Awake() {
    // Published in both roles, as the controller and as the SummoningLoop; OnDestroy has to
    // withdraw both.
    LiveInstance<PlayerController>::Publish(this);
    SummoningLoop::Publish(this);
    playerAnimations = GetComponent<PlayerAnimations>();
    summoningState = SummoningState::idle;
    subscriptions_.Add(ChallengeManager::OnChallengeStarted,
                       [this](ChallengeDataSO* c, MatchMode m) { OnChallengeStarted(c, m); });
}

void PlayerController::Start() {
    stamina = StaminaMax();
    // The scene may add the animations after the controller.
    if (!playerAnimations) playerAnimations = GetComponent<PlayerAnimations>();
}

void PlayerController::Update() {
    RecoverStamina();
    if (playerAnimations) playerAnimations->RefreshSkin();
}

void PlayerController::OnDestroy() {
    subscriptions_.Clear();
    challengeEndedId_ = 0;
    SummoningLoop::Withdraw(this);
    LiveInstance<PlayerController>::Withdraw(this);
}

// Looks the stat up in the design configuration and passes along a kept-value slot chosen by the
// enum's number. A type numbered beyond the slots is worked out without one. A missing
// configuration, entry or stat object all end in the error below and a value of 0.
BigNumber PlayerController::StatValue(PlayerStatType type) const {
    GameDesignSO* config = GameDesign::Config();
    if (config) {
        auto it = config->playerStats.find(type);
        if (it != config->playerStats.end() && it->second) {
            const auto index = static_cast<std::size_t>(type);
            if (index < keptStats_.size())
                return it->second->GetStatValue(0, SaveLoadManager::LiveRecord(), keptStats_[index]);
            return it->second->GetStatValue(0, SaveLoadManager::LiveRecord());
        }
    }
    // Bad design data must not stop play: report once, then count the stat as 0.
    static std::set<PlayerStatType> reported;
    // The insert succeeds only the first time a type is seen, so a stat asked for every frame logs
    // a single line.
    if (reported.insert(type).second)
        engine::Log::Error("GameDesign.json: playerStats has no stat for " +
                           std::string(engine::EnumName(type)));
    return 0;
}

BigNumber PlayerController::SummonPower() const {
    return StatValue(PlayerStatType::pullPower);
}

// The dedicated stat class works out the super power itself. With any other class, or no entry,
// the power is the plain pull power times the super stat, for example 10 * 3 = 30.
BigNumber PlayerController::SuperSummonPower() const {
    GameDesignSO* config = GameDesign::Config();
    if (config) {
        auto it = config->playerStats.find(PlayerStatType::superPullPower);
        if (it != config->playerStats.end())
            if (auto* stat = dynamic_cast<SuperSummonPowerStatSO*>(it->second))
                return stat->GetSuperPullPower(SaveLoadManager::LiveRecord());
    }
    return StatValue(PlayerStatType::pullPower) * StatValue(PlayerStatType::superPullPower);
}

// The free-gift buff is part of the maximum, so the maximum can change during play; without a
// gifts manager the factor is 1.
BigNumber PlayerController::StaminaMax() const {
    FreeGiftsManager* gifts = FreeGiftsManager::Instance();
    return StatValue(PlayerStatType::stamina) * (gifts ? gifts->StaminaBuffedMultiplier() : 1.0f);
}

BigNumber PlayerController::StaminaRecoverySpeed() const {
    FreeGiftsManager* gifts = FreeGiftsManager::Instance();
    return StatValue(PlayerStatType::staminaRecovery) *
           (gifts ? gifts->StaminaRecoveryBuffedMultiplier() : 1.0f);
}

float PlayerController::StaminaNomalized() const {
    return static_cast<float>(stamina / StaminaMax());
}

// firstClick marks a fresh press as opposed to a held finger. An ongoing summon continues either
// way, while the exhausted state shows its toast only for a fresh press, so holding does not
// repeat it.
void PlayerController::DoSummon(bool firstClick) {
    Creature* creature = CurrentCreature();
    switch (summoningState) {
        case SummoningState::exhaust:
            if (firstClick)
                if (ToastMessageUI* toast = ToastMessageUI::Instance())
                    toast->ScheduleToastMessage("You don't have enough stamina",
                                                ToastMessageUI::Type::warning);
            break;
        case SummoningState::summoning:
            if (creature && creature->NormalizedSummoning() < 1) DoSummon2(true);
            break;
        case SummoningState::idle:
            // A finger still held from an earlier press never starts a summon.
            if (creature && creature->NormalizedSummoning() < 1 && firstClick) {
                summoningState = SummoningState::summoning;
                DoSummon2(true);
            }
            break;
    }
}

// One frame of channelling. With userInput false the finger is already up and the current damage
// cycle is only being completed: power and stamina flow as before, but the cycle ends without
// shake, haptics or sound.
void PlayerController::DoSummon2(bool userInput) {
    // Cancels the check left by the previous frame, which would otherwise run a second step or end
    // a summon that is still held.
    StopEndCheck();
    Creature* creature = CurrentCreature();
    if (!creature || creature->NormalizedSummoning() >= 1) {
        FinishSummoning();
        return;
    }
    // Runs once per summon, until FinishSummoning clears the flag. Zeroing checkForSuperTimer
    // forces a new super roll just below, so this must come before IsSuperSummon.
    if (!summonStarted) {
        checkForSuperTimer = 0;
        dpsTimer = 0;
        isSummoning = true;
        isSuperSummon = false;
        summonStarted = true;
        ShakeCamera();
        if (AudioManager* audio = Audio()) {
            audio->PlaySummonStartSound();
            audio->PlaySummoningSound();
        }
        HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Light);
        OnSummonStart.Invoke();
    }

    isSuperSummon = IsSuperSummon();
    const BigNumber power = isSuperSummon ? SuperSummonPower() : SummonPower();
    // Whole units, saturating: one cycle never delivers more than the object's hit points.
    const int cappedPower = std::min(
        static_cast<int>(power), static_cast<int>(creature->enemyDataSO->Hp(SaveLoadManager::LiveRecord())));
    const BigNumber perFrame = SummonPowerPerFrame(cappedPower);

    stamina = BigNumber::Max(stamina - StaminaConsumptionPerFrame(perFrame), 0);
    // The frame that empties the stamina delivers no power to the creature. PlayerExhaust goes
    // first so that StaminaUpdated already reports the exhausted state, and FinishSummoning then
    // leaves that state in place.
    if (stamina <= 0) {
        PlayerExhaust();
        StaminaUpdated();
        FinishSummoning();
        return;
    }
    StaminaUpdated();
    creature->Summon(perFrame);

    dpsTimer += engine::Time::deltaTime();
    // A full cycle puts the timer back to exactly 0, which CheckEndSummon reads as the point where
    // a released summon may stop.
    if (dpsTimer >= GetSummonVisualTime(power, creature->enemyDataSO->Hp(SaveLoadManager::LiveRecord()))) {
        dpsTimer = 0;
        if (userInput) {
            ShakeCamera();
            HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Light);
            if (AudioManager* audio = Audio()) audio->PlayDpsTimerSound();
        }
        OnSummonDpsTimer.Invoke();
    }

    // A subscriber may have replaced the object meanwhile; judge the one we summoned.
    if (creature->NormalizedSummoning() >= 1)
        FinishSummoning();
    else
        summoningCo = StartCoroutine(CheckEndSummon());
}

// Gets past its wait only when no DoSummon2 call has cancelled it, that is, when input has ceased.
// A finger lifted 0.3 seconds into a 0.7 second cycle therefore still plays out the remaining 0.4.
engine::Routine PlayerController::CheckEndSummon() {
    co_await engine::NextFrame();
    // Forget our own handle first: the calls below stop the pending check.
    summoningCo = {};
    if (dpsTimer != 0)
        DoSummon2(false);
    else
        FinishSummoning();
}

// One roll holds for summonVisualTime seconds; until then the calls count the timer down and
// repeat the current answer. Each call takes off a frame's time, so it belongs once in a
// channelling frame.
bool PlayerController::IsSuperSummon() {
    if (checkForSuperTimer > 0) {
        checkForSuperTimer -= engine::Time::deltaTime();
        return isSuperSummon;
    }
    checkForSuperTimer = summonVisualTime;
    const float probability = static_cast<float>(StatValue(PlayerStatType::superPullProbability));
    // A probability of 1 or more succeeds without a draw; 0.2 succeeds when the draw falls below
    // 0.2.
    return probability >= 1 || probability > engine::Random::value();
}

// Spreads one cycle's power over baseDamageTime. Power 70 over 0.7 seconds in a 0.02 second frame
// gives 70 / 0.7 * 0.02 = 2.
BigNumber PlayerController::SummonPowerPerFrame(BigNumber power) const {
    return power / baseDamageTime * engine::Time::deltaTime();
}

// Stamina is charged on the power delivered, not on time: 2 units of power cost 3 stamina, and
// fever mode makes them free.
BigNumber PlayerController::StaminaConsumptionPerFrame(BigNumber summonPowerPerFrame) const {
    if (FeverModeManager::Active()) return 0;
    return summonPowerPerFrame * 1.5;
}

float PlayerController::GetSummonVisualTime(BigNumber, BigNumber) const {
    return FeverModeManager::Active() ? feverSummonVisualTime : summonVisualTime;
}

void PlayerController::StopEndCheck() {
    if (summoningCo) StopCoroutine(summoningCo);
    summoningCo = {};
}

// Also called when no summon is running, as at the start and end of a challenge. The end sound
// then stays silent, but OnSummonEnd is raised all the same, so subscribers must accept an end
// without a start. Only the summoning state returns to idle; exhaustion is left for
// ResetIsExhaust_CO to lift.
void PlayerController::FinishSummoning() {
    StopEndCheck();
    if (summonStarted)
        if (AudioManager* audio = Audio()) audio->PlaySummonEndSound();
    isSummoning = false;
    summonStarted = false;
    OnSummonEnd.Invoke();
    if (summoningState == SummoningState::summoning) summoningState = SummoningState::idle;
}

void PlayerController::PlayerExhaust() {
    canRecoverStamina = false;
    summoningState = SummoningState::exhaust;
    OnExhaustEnter.Invoke();
    StartCoroutine(ResetIsExhaust_CO());
}

// Recovery rests for a quarter of a second, then the lock holds until RecoverStamina has brought
// back a quarter of the maximum. The state is idle before OnExhaustExit is raised, so subscribers
// see a wizard who can summon again.
engine::Routine PlayerController::ResetIsExhaust_CO() {
    co_await engine::WaitForSeconds(0.25f);
    canRecoverStamina = true;
    co_await engine::WaitUntil([this] { return StaminaNomalized() >= 0.25f; });
    summoningState = SummoningState::idle;
    OnExhaustExit.Invoke();
}

void PlayerController::StaminaUpdated() {
    RaiseStaminaValues(StaminaMax());
}

// Raised every frame: the maximum is worked out once for both the value and the share.
void PlayerController::RaiseStaminaValues(const BigNumber& max) {
    OnStaminaValuesUpdated.Invoke(stamina, max, static_cast<float>(stamina / max),
                                  summoningState == SummoningState::exhaust);
}

void PlayerController::RecoverStamina() {
    // Fever lifts an exhausted wizard straight to a quarter, 50 of 200, even while recovery is
    // paused. That satisfies the second wait in ResetIsExhaust_CO; the first one still runs its
    // time.
    if (summoningState == SummoningState::exhaust && FeverModeManager::Active() && StaminaNomalized() < 0.25f)
        stamina = StaminaMax() * 0.25;
    if (!canRecoverStamina) return;
    const BigNumber max = StaminaMax();
    // Capping at the current maximum also brings stamina down when the maximum has shrunk, for
    // example after a buff ends.
    stamina = BigNumber::Min(stamina + StaminaRecoverySpeed() * engine::Time::deltaTime(), max);
    RaiseStaminaValues(max);
}

void PlayerController::OnChallengeStarted(ChallengeDataSO*, MatchMode) {
    // A nonzero id means the end handler is already attached, so a second start does not attach
    // another.
    if (!challengeEndedId_)
        challengeEndedId_ = subscriptions_.Add(
            ChallengeManager::OnChallengeEnded,
            [this](ChallengeDataSO* c, EnemyDataSO* e, bool won) { OnChallengeEnded(c, e, won); });
    FinishSummoning();
}

void PlayerController::OnChallengeEnded(ChallengeDataSO*, EnemyDataSO*, bool) {
    subscriptions_.Drop(challengeEndedId_);
    FinishSummoning();
}

void PlayerController::PlayUpgradeStatAdsParticle() {
    if (upgradeStatAdsParticle) upgradeStatAdsParticle->Play();
}

void PlayerController::SetPlayerPosition(float cameraOrthSize, bool) {
    // 1.7 units in from the left edge of a 1125:2436 view centred on x = 0.
    engine::Vector3 p = transform().position();
    // The visible height is twice the orthographic size. At size 8.5 the width is 17 * 1125 / 2436
    // = 7.85, the left edge lies at -3.93 and the wizard stands at about -2.23. The height he
    // stands at is kept.
    p.x = (2.0f * cameraOrthSize) * -1125.0f / 2436.0f * 0.5f + 1.7f;
    p.z = 0;
    transform().SetPosition(p);
}
