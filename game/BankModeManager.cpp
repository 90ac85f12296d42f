/*
 * Counts summons into the saved player data until bank mode is charged, then counts down the time
 * the mode lasts. Both summon events feed IncrementCounter, which does nothing while the mode is
 * active. SetBankModeState starts and ends the mode, and Update ends it when the timer runs out.
 * One event drives the bar in both phases: counter over target while charging, timer over duration
 * while active.
 */
#include "game/BankModeManager.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Player/PlayerController.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
std::int32_t Counter() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    return save ? save->GetPlayerData().playerBankModeCounter : 0;
}
}  // namespace

void BankModeManager::Awake() {
    LiveInstance<BankModeManager>::Publish(this);
    subscriptions_.Add(PlayerController::OnSummonStart, [this] { IncrementCounter(); });
    subscriptions_.Add(PlayerController::OnSummonDpsTimer, [this] { IncrementCounter(); });
}

void BankModeManager::Start() {
    RefreshBankModeFill();
}

void BankModeManager::OnDestroy() {
    subscriptions_.Clear();
    LiveInstance<BankModeManager>::Withdraw(this);
}

void BankModeManager::IncrementCounter() {
    if (bankModeActive) return;
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    std::int32_t& counter = save->GetPlayerData().playerBankModeCounter;
    // The clamp holds a full charge at the target: with a target of 300, a summon at 299 gives 300
    // and later ones leave it there.
    counter = std::min(counter + 1, bankModeCounterTarget);
    save->SetDirty();
    RefreshBankModeFill();
}

bool BankModeManager::BankModeReady() const {
    return Counter() >= bankModeCounterTarget;
}

// Doesn't check BankModeReady, so the caller has to. Starting empties the counter, so charging
// begins from zero once the mode ends.
void BankModeManager::SetBankModeState(bool state) {
    engine::Log::Info(std::string("Set bank mode state: ") + (state ? "True" : "False"));
    if (state) {
        if (SaveLoadManager* save = SaveLoadManager::Instance()) {
            save->GetPlayerData().playerBankModeCounter = 0;
            save->SetDirty();
        }
        bankModeTimer = bankModeDuration;
        OnBankModeStarted.Invoke();
    } else {
        bankModeTimer = 0;
        RefreshBankModeFill();
        OnBankModeEnded.Invoke();
    }
    bankModeActive = state;
}

void BankModeManager::RefreshBankModeFill() {
    // The casts keep the fraction: 150 of 300 gives 0.5, where integer division would give 0.
    OnBankModeCounterUpdated.Invoke(static_cast<float>(Counter()) /
                                    static_cast<float>(bankModeCounterTarget));
}

void BankModeManager::Update() {
    if (devKeys && engine::Input::GetKeyDown(engine::KeyCode::b)) SetBankModeState(!bankModeActive);
    if (!bankModeActive) return;
    bankModeTimer -= engine::Time::deltaTime();
    if (bankModeTimer <= 0) SetBankModeState(false);
    OnBankModeCounterUpdated.Invoke(bankModeTimer / bankModeDuration);
}
