/*
 * Charges a saved counter on each summon signal and, once it reaches the target, runs a timed
 * fever period. Both SummoningLoop events feed IncrementCounter; Update then counts the timer down
 * and ends the mode. One event carries the fill fraction in both phases, so a single bar can show
 * the charge and then the time left.
 */
#include "game/FeverModeManager.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/Player/SummoningLoop.h"
#include "game/Utility/SaveLoadManager.h"

void FeverModeManager::Awake() {
    LiveInstance<FeverModeManager>::Publish(this);
    subscriptions_.Add(SummoningLoop::OnSummonStart, [this] { IncrementCounter(); });
    subscriptions_.Add(SummoningLoop::OnSummonDpsTimer, [this] { IncrementCounter(); });
}

// Sends the charge kept in the save once at the start: 50 of 200 gives a fill of 0.25.
void FeverModeManager::Start() {
    RefreshFeverModeFill();
}

void FeverModeManager::OnDestroy() {
    subscriptions_.Clear();
    LiveInstance<FeverModeManager>::Withdraw(this);
}

void FeverModeManager::IncrementCounter() {
    // Summons during the mode add no charge, so the next round starts from the 0 set on entry.
    if (feverModeActive) return;
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    std::int32_t& counter = save->GetPlayerData().playerFeverModeCounter;
    counter += 1;
    save->SetDirty();
    RefreshFeverModeFill();
    if (counter >= feverModeCounterTarget) SetFeverModeState(true);
}

void FeverModeManager::SetFeverModeState(bool state) {
    if (state) {
        if (SaveLoadManager* save = SaveLoadManager::Instance()) {
            save->GetPlayerData().playerFeverModeCounter = 0;
            save->SetDirty();
        }
        feverModeTimer = feverModeDuration;
    } else {
        feverModeTimer = 0;
        RefreshFeverModeFill();
    }
    feverModeActive = state;
}

void FeverModeManager::RefreshFeverModeFill() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    const float counter = save ? static_cast<float>(save->GetPlayerData().playerFeverModeCounter) : 0.0f;
    OnFeverModeCounterUpdated.Invoke(counter / static_cast<float>(feverModeCounterTarget));
}

void FeverModeManager::Update() {
    if (devKeys && engine::Input::GetKeyDown(engine::KeyCode::space)) SetFeverModeState(!feverModeActive);
    if (!feverModeActive) return;
    feverModeTimer -= engine::Time::deltaTime();
    // Ending the mode sets the timer to 0, so the fill sent below is 0 and not a negative
    // fraction.
    if (feverModeTimer <= 0) SetFeverModeState(false);
    OnFeverModeCounterUpdated.Invoke(feverModeTimer / feverModeDuration);
}
