/*
 * Ages the gift timers in the player's saved record and derives the buff multipliers from them.
 * Update lowers the positive timers by one second per tick, and the queries read the same record
 * on demand, so a buff ends as soon as its entry falls below one second. Apart from the time
 * gathered toward the next tick, nothing is cached here.
 */
#include "game/FreeGiftsManager.h"

#include <vector>

#include "engine/core/Time.h"
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"
#include "game/Data/FreeGifts/ExpGoldGiftDataSO.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void FreeGiftsManager::Awake() {
    LiveInstance<FreeGiftsManager>::Publish(this);
    // This second publication lets code that knows only the StatBuffs interface reach the two
    // overridden multipliers.
    StatBuffs::Publish(this);
}

void FreeGiftsManager::OnDestroy() {
    LiveInstance<FreeGiftsManager>::Withdraw(this);
    StatBuffs::Withdraw(this);
}

PlayerData* FreeGiftsManager::Record() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    return saves ? &saves->GetPlayerData() : nullptr;
}

// Starting from 0, a frame of 2.5 seconds ticks once and leaves 1.5, so the next frame ticks
// again. While the record holds no gifts, the gathered time stands still.
void FreeGiftsManager::Update() {
    PlayerData* record = Record();
    if (!record || record->freeGifts.empty()) return;
    timer += engine::Time::deltaTime();
    if (timer < 1) return;
    // At most one tick per frame; the rest of a long frame carries over.
    timer -= 1;
    // The keys are copied so that the loop below does not iterate the map whose entries it looks
    // up and changes.
    std::vector<SaveScriptable<FreeGiftsDataSO>> keys;
    keys.reserve(record->freeGifts.size());
    for (const auto& [key, save] : record->freeGifts) keys.push_back(key);
    for (const auto& key : keys) {
        FreeGiftsDataSO::FreeGiftSaveData* save = record->freeGifts.TryGet(key);
        if (!save || save->timer_seconds <= 0) continue;
        save->timer_seconds = save->timer_seconds - 1 < 0 ? 0 : save->timer_seconds - 1;
        SaveLoadManager::Instance()->SetDirty();
    }
}

AttackBuffGiftDataSO* FreeGiftsManager::GetAttackBuff() const {
    PlayerData* record = Record();
    if (!record) return nullptr;
    for (const auto& [key, save] : record->freeGifts) {
        // A gift with 1 second left still buffs; the tick that takes it to 0 ends it.
        if (save.timer_seconds < 1) continue;
        // Only running entries are resolved: a stale guid in an old entry is not worth a log line.
        if (auto* buff = key.ValueAs<AttackBuffGiftDataSO>()) return buff;
    }
    return nullptr;
}

float FreeGiftsManager::PullPowerBuffedMultiplier() const {
    const AttackBuffGiftDataSO* buff = GetAttackBuff();
    return buff ? buff->pullPowerMultiplier : 1.0f;
}

float FreeGiftsManager::StaminaBuffedMultiplier() const {
    const AttackBuffGiftDataSO* buff = GetAttackBuff();
    return buff ? buff->staminaMultiplier : 1.0f;
}

float FreeGiftsManager::StaminaRecoveryBuffedMultiplier() const {
    const AttackBuffGiftDataSO* buff = GetAttackBuff();
    return buff ? buff->staminaRecoveryMultiplier : 1.0f;
}

// Stops at the first match, so two running gifts still give 2, not 4.
float FreeGiftsManager::ExpGoldAcquistionBuffedMultiplier() const {
    PlayerData* record = Record();
    if (!record) return 1.0f;
    for (const auto& [key, save] : record->freeGifts)
        if (save.timer_seconds >= 1 && key.ValueAs<ExpGoldGiftDataSO>()) return 2.0f;
    return 1.0f;
}
