/*
 * Builds the login gifts popup with a grid for the ordinary days and a separate box for the last
 * day. It makes no actual days: it registers a cell template per state and per size in the popup's
 * two maps, from which cells can be picked by state.
 */
#include "game/Scene/DailyLoginGiftsPopupBuilder.h"

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsPopup.h"

using namespace popupshell;

namespace {
// Returns a builder instead of building at once, because UIFactory::Template takes a function that
// receives just the parent. State and size are captured by value, so the builder does not depend
// on the loop variable it was made from.
std::function<GameObject*(Transform*)> DayCell(DailyLoginGiftsCell::State state, bool last) {
    return [state, last](Transform* parent) {
        const Color color = state == DailyLoginGiftsCell::State::claimed   ? kGrey
                            : state == DailyLoginGiftsCell::State::toClaim ? kGreen
                                                                           : kCard;
        RectTransform* box = UIFactory::Box(last ? "LastDayCell" : "DayCell", parent, {0.5f, 0.5f},
                                            last ? Vector2{920, 260} : Vector2{280, 300});
        GameObject* go = box->gameObject();
        // Switched off before the cell component is added, so the cell cannot wake with unset
        // fields. Nothing in this function switches it on again.
        go->SetActive(false);
        UIFactory::AddImage(box, color, UISprites::RoundedBox());
        Transform* t = &go->transform();
        auto* cell = go->AddComponent<DailyLoginGiftsCell>();
        // The labels and the icon hang from the top, centre and bottom of the box, so the same
        // offsets serve both the 280 by 300 cell and the 920 by 260 one. The texts are
        // placeholders.
        cell->dayText = UIFactory::Label("Day", t, {0.5f, 1}, {260, 60}, {0, -40}, "DAY 1", 40);
        cell->iconImage = UIFactory::Picture("Icon", t, {0.5f, 0.5f}, {128, 128}, {0, -5}, Color::white());
        cell->amountText = UIFactory::Label("Amount", t, {0.5f, 0}, {260, 60}, {0, 40}, "x0", 40, kGold);
        if (state == DailyLoginGiftsCell::State::claimed)
            // On the prize's corner, clear of the day's title.
            UIFactory::Picture("Tick", t, {0.5f, 0.5f}, {80, 80}, {70, -50}, Color::white(),
                               UISprites::Tick());
        if (state == DailyLoginGiftsCell::State::locked)
            UIFactory::Picture("Lock", t, {1, 1}, {60, 60}, {-40, -40}, Color::white(), UISprites::Lock());
        return go;
    };
}
}  // namespace

GameObject* DailyLoginGiftsPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "DailyLoginGiftsPopup", "DAILY GIFTS", {kWindowWidth, 1820});
    auto* popup = AddPopup<DailyLoginGiftsPopup>(s);
    RectTransform* days = UIFactory::Box("Days", s.body, {0.5f, 1}, {kListWidth, 1300}, {0, -650});
    auto* grid = days->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Three columns of 290 with two gaps of 25 make 920, the width of the last day's cell. Four
    // rows of 300 with three gaps take 1275 of the box's 1300, which makes room for twelve
    // ordinary days.
    grid->cellSize = {290, 300};
    grid->spacing = {25, 25};
    grid->constraint = engine::GridLayoutGroup::Constraint::fixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::upperCenter;
    // Has no layout group: its cell centres itself through its own anchors.
    RectTransform* lastDay = UIFactory::Box("LastDay", s.body, {0.5f, 0}, {kListWidth, 280}, {0, 150});
    // The states are listed by hand. A new state needs an entry here, or neither map will have a
    // template for it.
    for (auto state : {DailyLoginGiftsCell::State::claimed, DailyLoginGiftsCell::State::toClaim,
                       DailyLoginGiftsCell::State::locked}) {
        popup->cellsPrefabs.Add(state, UIFactory::Template(&days->transform(), DayCell(state, false)));
        popup->lastCellPrefabs.Add(state, UIFactory::Template(&lastDay->transform(), DayCell(state, true)));
    }
    return Finish(s);
}
