/*
 * Shows one gift and switches between its claim button and a cooldown timer, following the seconds
 * left in the save. Setup binds the gift and draws it once, then Update checks the cooldown every
 * frame. A press gives the reward at once when the gift has no save entry yet; otherwise the
 * reward waits for a rewarded video to be completed.
 */
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Kit/UISprites.h"
#include "game/SDK/AdsManager.h"
#include "game/SDK/AnalyticsManager.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"

void FreeGiftsCell::Update() {
    if (freeGiftsDataSO) RefreshButtons();
}

void FreeGiftsCell::Setup(FreeGiftsDataSO* gift) {
    freeGiftsDataSO = gift;
    RefreshGraphics();
    // The popup opens with each gift's own button: a gift on its cooldown shows its timer from
    // the first frame, not a claim button until the cell's first update.
    if (freeGiftsDataSO) RefreshButtons();
}

// Resets the card to the claim button with the timer hidden, the state from which RefreshButtons
// then switches if a cooldown is running.
void FreeGiftsCell::RefreshGraphics() {
    if (!freeGiftsDataSO) return;
    if (giftIconImage) {
        giftIconImage->sprite = UISprites::Get(freeGiftsDataSO->giftIcon);
        if (giftIconImage->sprite)
            if (auto* rect = giftIconImage->GetComponent<engine::RectTransform>())
                rect->SetSize({giftIconImage->sprite->rect.width, giftIconImage->sprite->rect.height});
    }
    if (titleText) titleText->text = freeGiftsDataSO->title;
    if (subtitleText) subtitleText->text = freeGiftsDataSO->Subtitle();
    if (watchAdsButton) watchAdsButton->SetActive(true);
    if (timerButton) timerButton->SetActive(false);
}

// Needs a gift, which both callers check first. A gift without a save entry counts as off
// cooldown.
void FreeGiftsCell::RefreshButtons() {
    const FreeGiftsDataSO::FreeGiftSaveData* save = freeGiftsDataSO->SaveData(SaveLoadManager::LiveRecord());
    if (save && save->timer_seconds > 0) {
        // The buttons are swapped only when the timer is not showing yet, while the text below is
        // renewed on each call.
        if (timerButton && !timerButton->activeSelf()) {
            if (watchAdsButton) watchAdsButton->SetActive(false);
            timerButton->SetActive(true);
        }
        if (timerText) timerText->text = OpenRandomBoxCell::CooldownText(save->timer_seconds);
    } else if (watchAdsButton && !watchAdsButton->activeSelf()) {
        watchAdsButton->SetActive(true);
        if (timerButton) timerButton->SetActive(false);
    }
}

void FreeGiftsCell::WatchAdsButton() {
    if (!freeGiftsDataSO) return;
    if (freeGiftsDataSO->SaveData(SaveLoadManager::LiveRecord())) {
        // The video can outlast the card, since the popup clears its cards on every opening; the
        // weak reference keeps the callback from touching a destroyed cell.
        AdsManager::ShowRewarded([this, self = gameObject()->weak()](bool completed) {
            if (auto alive = self.lock(); alive && !alive->isDestroyed()) OnRvClosed(completed);
        });
    } else {
        freeGiftsDataSO->GiveReward(ResourcesManager::LiveKeeper());
    }
    // Logged for every press with a gift, whether or not the video is then watched to its end.
    AnalyticsManager::NewDesignEvent("RvClicked:" + freeGiftsDataSO->title, 0);
}

void FreeGiftsCell::OnRvClosed(bool rvCompleted) {
    // A video that was not completed gives no reward, so RewardGranted is not reported either.
    if (!rvCompleted || !freeGiftsDataSO) return;
    freeGiftsDataSO->GiveReward(ResourcesManager::LiveKeeper());
    AdsManager::RewardGranted();
}
