/*
 * Fills one day's cell of the login gifts and gives it the button that suits its state. Setup
 * writes the day label, looks up the prize, fits its icon into the slot and then replaces the
 * button: a claimable cell claims through the manager, tomorrow's cell answers with a toast once
 * today's gift is taken, and other cells get none. Setup can be called again on the same cell.
 */
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Kit/UISprites.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
// Native size, shrunk (never grown) to fit `slot` with its proportions kept.
engine::Vector2 FitInside(engine::Vector2 native, engine::Vector2 slot) {
    // An empty size has no proportions to keep and would be divided by below, so the native size
    // is returned as it is.
    if (native.x <= 0 || native.y <= 0 || slot.x <= 0 || slot.y <= 0) return native;
    // A 200 by 100 icon in a 100 by 80 slot gets min(1, 0.5, 0.8) = 0.5 and becomes 100 by 50.
    const float scale = std::min({1.0f, slot.x / native.x, slot.y / native.y});
    return native * scale;
}
}  // namespace

void DailyLoginGiftsCell::Setup(int dayIndex, int todayIndex, State state) {
    const GameDesignSO* config = GameDesign::Config();
    const DailyLoginGiftsSO* table = DailyLoginGiftsManager::Instance()
                                         ? DailyLoginGiftsManager::Instance()->Prizes()
                                         : (config ? config->dailyLoginGiftsSO : nullptr);
    // Days count from 0 in code and from 1 on screen: index 2 reads "DAY 3".
    if (dayText) dayText->text = dayIndex == todayIndex ? "TODAY" : "DAY " + std::to_string(dayIndex + 1);
    if (table && dayIndex >= 0 && dayIndex < static_cast<int>(table->prizes.size())) {
        const DailyLoginGiftsSO::DailyGift& prize = table->prizes[dayIndex];
        if (iconImage && prize.resourceDataSO) {
            iconImage->sprite = UISprites::Get(prize.resourceDataSO->MultipleIcon(prize.amount));
            // Falls back to the resource's plain icon when there is no sprite for this amount.
            if (!iconImage->sprite) iconImage->sprite = UISprites::Get(prize.resourceDataSO->icon);
            if (iconImage->sprite)
                if (auto* rect = iconImage->GetComponent<engine::RectTransform>()) {
                    // The slot is measured once, because SetSize overwrites the rect; measuring
                    // again would take the fitted icon for the slot and let it shrink from one
                    // Setup to the next.
                    if (iconSlot_.x <= 0 || iconSlot_.y <= 0) iconSlot_ = rect->size();
                    rect->SetSize(FitInside({iconImage->sprite->rect.width, iconImage->sprite->rect.height},
                                            iconSlot_));
                }
        }
        if (amountText) amountText->text = "x" + std::to_string(prize.amount);
    }

    // Removed first, so a repeated Setup does not leave a button with the previous state's action.
    if (auto* old = GetComponent<engine::Button>()) engine::Component::Destroy(old);
    bool todayClaimed = false;
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        if (const auto& login = saves->GetPlayerData().loginGiftsSave) todayClaimed = login->claimed;
    if (state == State::toClaim) {
        gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([this] { ClaimPrizeButton(); });
    } else if (state == State::locked && dayIndex == todayIndex + 1 && todayClaimed) {
        gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([this] { ComeBackTomorrowButton(); });
    }
}

void DailyLoginGiftsCell::ClaimPrizeButton() {
    // The cell passes no day index; the manager decides which day is current.
    if (DailyLoginGiftsManager* manager = DailyLoginGiftsManager::Instance()) manager->ClaimCurrentDayPrize();
}

void DailyLoginGiftsCell::ComeBackTomorrowButton() {
    if (ToastMessageUI* toast = ToastMessageUI::Instance())
        toast->ScheduleToastMessage("Come back tomorrow", ToastMessageUI::Type::warning);
}
