/*
 * Assembles the popup from a shell, a scrolling list and a card template, wiring into each card's
 * FreeGiftsCell the pictures, texts and buttons it works with.
 */
#include "game/Scene/FreeGiftsPopupBuilder.h"

#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsPopup.h"

using namespace popupshell;

namespace {
GameObject* GiftCard(Transform* parent) {
    auto* cell = MakeCard<FreeGiftsCell>("FreeGiftsCell", parent, {kListWidth, 260});
    GameObject* go = cell->gameObject();
    Transform* t = &go->transform();
    cell->giftIconImage = UIFactory::Picture("Icon", t, {0, 0.5f}, {128, 128}, {110, 0}, Color::white());
    std::tie(cell->titleText, cell->subtitleText) =
        CardTitles(t, {{440, 70}, {420, -60}, 42}, {{490, 120}, {445, 78}, 34});
    // The click handler keeps a plain pointer to the cell, which sits on the card above this
    // button.
    cell->watchAdsButton =
        UIFactory::Button("WatchAdsButton", t, {1, 0.5f}, {240, 120}, {-150, 0}, kGreen, "FREE", 40, [cell] {
            cell->WatchAdsButton();
        })->gameObject();
    // Timer and ad button share the same place and size, 240 by 120 at the right edge, so one can
    // stand in for the other; the card starts with the ad button showing.
    cell->timerButton =
        UIFactory::Picture("TimerButton", t, {1, 0.5f}, {240, 120}, {-150, 0}, kGrey, UISprites::RoundedBox())
            ->gameObject();
    cell->timerText =
        UIFactory::Label("Timer", &cell->timerButton->transform(), {0.5f, 0.5f}, {240, 120}, {}, "0:00", 44);
    cell->timerButton->SetActive(false);
    return go;
}
}  // namespace

GameObject* FreeGiftsPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "FreeGiftsPopup", "FREE GIFTS", {kWindowWidth, 1300});
    auto* popup = AddPopup<FreeGiftsPopup>(s);
    RectTransform* content = ScrollList(s.body, 20);
    popup->freeGiftsCellPrefab = UIFactory::Template(&content->transform(), &GiftCard);
    return Finish(s);
}
