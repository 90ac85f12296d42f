#include "game/RandomBoxManager.h"

#include "engine/core/Time.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void RandomBoxManager::Awake() {
    LiveInstance<RandomBoxManager>::Publish(this);
}

void RandomBoxManager::OnDestroy() {
    LiveInstance<RandomBoxManager>::Withdraw(this);
}

void RandomBoxManager::Update() {
    timer += engine::Time::deltaTime();
    if (timer < 1) return;
    // At most one tick per frame; the rest of a long frame carries over.
    timer -= 1;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    for (auto& [box, save] : saves->GetPlayerData().randomBoxes) {
        if (save.freeTimer_seconds <= 0) continue;
        save.freeTimer_seconds -= 1;
        saves->SetDirty();
    }
}
