/*
 * Presents one purchase option of a box and carries a press through to the opening. Paid options
 * take their cover from CanBuy and refresh on resource updates, while free ones follow the
 * cooldown in the player record from Update. A press reaches OpenBox directly for a paid option or
 * the first free box, and otherwise through OnRvClosed once a rewarded video has been completed.
 */
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/UISprites.h"
#include "game/SDK/AdsManager.h"
#include "game/SDK/AnalyticsManager.h"
#include "game/UI/RandomBoxPopup/RandomBoxSection.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

std::string OpenRandomBoxCell::CooldownText(int seconds) {
    if (seconds < 0) seconds = 0;
    // Hours lead once there are any, or a two-hour cooldown would read as minutes.
    if (seconds >= 3600)
        return fmt::format("{}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    // Minutes stay unpadded here: 75 seconds read "1:15", while 3675 take the branch above and
    // read "1:01:15".
    return fmt::format("{}:{:02d}", seconds / 60, seconds % 60);
}

void OpenRandomBoxCell::OnEnable() {
    subscriptions_.Add(ResourcesManager::OnResourcesUpdated, [this] { OnResourcesUpdated(); });
}

void OpenRandomBoxCell::OnDisable() {
    subscriptions_.Clear();
}

void OpenRandomBoxCell::Update() {
    // No event subscribed to here reports the cooldown's progress, so a free option polls it each
    // frame.
    if (randomBoxSO && config.cost <= 0) RefreshRvTimer();
}

RandomBoxSO::SaveData* OpenRandomBoxCell::Save() const {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !randomBoxSO) return nullptr;
    // Points into the player record itself, so a change made through it must be followed by
    // SetDirty.
    return &saves->GetPlayerData().randomBoxes[randomBoxSO->GetSave()];
}

void OpenRandomBoxCell::Setup(RandomBoxSO* box, const RandomBoxSO::Config& option) {
    randomBoxSO = box;
    config = option;
    if (openText) openText->text = (config.cost != 0 ? "Open x" : "Free x") + std::to_string(config.amount);
    if (config.cost != 0) RefreshButtonGraphics();
    const auto icon = config.currency ? UISprites::Get(config.currency->icon) : nullptr;
    if (rewardCell) rewardCell->Setup(icon, config.cost, "x");
    if (config.cost == 0 && frame) frame->color = freeFrameColor;
    // A free option opens in its cooldown's state (cover and timer, or "Free"), not under the
    // template's cover until the cell's first update.
    if (config.cost <= 0) RefreshRvTimer();
}

void OpenRandomBoxCell::RefreshButtonGraphics() {
    if (buyButtonDisabled && randomBoxSO)
        buyButtonDisabled->SetActive(!randomBoxSO->CanBuy(config, SaveLoadManager::LiveRecord()));
}

void OpenRandomBoxCell::OnResourcesUpdated() {
    // A free option's cover belongs to its cooldown.
    if (config.cost != 0) RefreshButtonGraphics();
}

void OpenRandomBoxCell::RefreshRvTimer() {
    const RandomBoxSO::SaveData* save = Save();
    if (!save) return;
    const auto icon = config.currency ? UISprites::Get(config.currency->icon) : nullptr;
    // At zero or below the option is ready: the cost cell returns and the cover goes. With any
    // seconds left, the time replaces the cost and the cover stays on.
    if (save->freeTimer_seconds <= 0) {
        if (rewardCell) rewardCell->Setup(icon, config.cost, "");
        if (buyButtonDisabled) buyButtonDisabled->SetActive(false);
    } else {
        if (rewardCell) rewardCell->SetCustomText(CooldownText(save->freeTimer_seconds), true);
        if (buyButtonDisabled) buyButtonDisabled->SetActive(true);
    }
}

void OpenRandomBoxCell::OpenBoxButton() {
    // Checked against the live record at the press, not against the cover as last drawn.
    if (!randomBoxSO || !randomBoxSO->CanBuy(config, SaveLoadManager::LiveRecord())) return;
    if (config.cost == 0) {
        AnalyticsManager::NewDesignEvent("RvClicked:" + randomBoxSO->randomBoxName, 0);
        RandomBoxSO::SaveData* save = Save();
        if (!save) return;
        if (save->firstFreeBoxOpened) {
            // The video ends after this call has returned, and the cell may be gone by then. The
            // callback therefore holds a weak reference and touches the cell only if its object
            // still exists and is not marked destroyed.
            AdsManager::ShowRewarded([this, self = gameObject()->weak()](bool completed) {
                if (auto alive = self.lock(); alive && !alive->isDestroyed()) OnRvClosed(completed);
            });
            // The box must wait for the callback; falling through would open it before the video
            // ends.
            return;
        }
        // Set once for the box, so later free presses take the video path. This first opening
        // starts no cooldown.
        save->firstFreeBoxOpened = true;
        SaveLoadManager::Instance()->SetDirty();
    }
    OpenBox();
}

void OpenRandomBoxCell::OnRvClosed(bool rvCompleted) {
    // An unfinished video opens nothing and leaves the cooldown unstarted, so the player can try
    // again.
    if (!rvCompleted) return;
    RandomBoxSO::SaveData* save = Save();
    if (!save) return;
    // The cooldown counts from the completed video, not from the press.
    save->freeTimer_seconds = randomBoxSO->cooldown_seconds;
    SaveLoadManager::Instance()->SetDirty();
    OpenBox();
    AdsManager::RewardGranted();
}

void OpenRandomBoxCell::OpenBox() {
    // The section does the opening, so the cell needs one enclosing it in the hierarchy.
    if (auto* section = gameObject()->GetComponentInParent<RandomBoxSection>()) section->OpenBox(config);
    AnalyticsManager::NewDesignEvent(
        "RandomBoxOpen:" + randomBoxSO->randomBoxName + ":" + std::to_string(config.amount), 0);
}
