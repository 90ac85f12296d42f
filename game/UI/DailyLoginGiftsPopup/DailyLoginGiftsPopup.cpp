/*
 * Draws the login calendar as clones of hidden template cells, one template per state, with a
 * separate set for the last day. Each activation has the manager look for a new prize, draws the
 * cells from the saved streak and claimed flag, then listens for changes until the popup is
 * disabled. A redraw throws the old clones away and builds the cells anew, so nothing about a day
 * is kept here between draws.
 */
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
using Templates = SDictionary<DailyLoginGiftsCell::State, engine::GameObject*>;

bool IsTemplate(const Templates& templates, engine::GameObject* object) {
    for (const auto& [state, t] : templates)
        if (t == object) return true;
    return false;
}

// The predicate names the templates of every state, so clearing around the first one does not take
// the others for clones. An empty dictionary has no first entry to start from.
void ClearNonTemplates(const Templates& templates) {
    if (templates.Count() == 0) return;
    engine::GameObject* first = templates.begin()->second;
    UIFactory::ClearClones(first, [&](engine::GameObject* child) { return IsTemplate(templates, child); });
}
}  // namespace

// The base records the resting position first; then the templates and the popup itself are hidden,
// and OpenPopup is what shows it.
void DailyLoginGiftsPopup::Awake() {
    GenericPopup::Awake();
    for (auto& [state, t] : cellsPrefabs)
        if (t) t->SetActive(false);
    for (auto& [state, t] : lastCellPrefabs)
        if (t) t->SetActive(false);
    gameObject()->SetActive(false);
}

void DailyLoginGiftsPopup::OnEnable() {
    // The calendar stays where it is: only its resting place is recorded again.
    GenericPopup::Awake();
    // The check runs before the drawing, so the cells reflect its result, and before the
    // subscription, so a change it raises does not draw the calendar a second time.
    if (DailyLoginGiftsManager* manager = DailyLoginGiftsManager::Instance())
        manager->CheckForNewPrizeToClaim();
    SetupPopup();
    subscriptions_.Add(DailyLoginGiftsManager::OnChanged, [this] { SetupPopup(); });
}

// OnEnable subscribes on each opening; without this a reopened popup would redraw several times
// per change, and a closed one would redraw unseen.
void DailyLoginGiftsPopup::OnDisable() {
    subscriptions_.Clear();
}

void DailyLoginGiftsPopup::SetupPopup() {
    ClearNonTemplates(cellsPrefabs);
    ClearNonTemplates(lastCellPrefabs);
    SaveLoadManager* saves = SaveLoadManager::Instance();
    const GameDesignSO* config = GameDesign::Config();
    // The manager's table comes first; the design config stands in when there is no manager.
    const DailyLoginGiftsSO* table = DailyLoginGiftsManager::Instance()
                                         ? DailyLoginGiftsManager::Instance()->Prizes()
                                         : (config ? config->dailyLoginGiftsSO : nullptr);
    // The old cells are already cleared here, so without a save or a table the calendar stays
    // empty.
    if (!saves || !table) return;
    const auto& login = saves->GetPlayerData().loginGiftsSave;
    // No login record counts as streak 0 with nothing claimed, which makes day 0 claimable.
    const int streak = login ? login->currentStreak : 0;
    const bool todayClaimed = login && login->claimed;
    const int days = static_cast<int>(table->prizes.size());
    for (int d = 0; d < days; ++d) {
        using State = DailyLoginGiftsCell::State;
        // With a streak of 2 and today unclaimed, days 0 and 1 are claimed, day 2 is claimable and
        // day 3 onwards is locked; once today is claimed, day 2 joins the claimed ones.
        const State state = d < streak    ? State::claimed
                            : d == streak ? (todayClaimed ? State::claimed : State::toClaim)
                                          : State::locked;
        const Templates& templates = d == days - 1 ? lastCellPrefabs : cellsPrefabs;
        // A state without a template leaves its day out; the remaining days are still drawn.
        engine::GameObject* const* original = templates.TryGet(state);
        if (!original || !*original) continue;
        engine::GameObject* cell = UIFactory::Clone(*original, (*original)->transform().parent());
        if (!cell) continue;
        if (auto* c = cell->GetComponent<DailyLoginGiftsCell>()) c->Setup(d, streak, state);
        cell->SetActive(true);
    }
}

void DailyLoginGiftsPopup::OpenPopup() {
    gameObject()->SetActive(true);
}

void DailyLoginGiftsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}

bool DailyLoginGiftsPopup::ShouldShowNotificationBadge() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return false;
    const auto& login = saves->GetPlayerData().loginGiftsSave;
    return login && !login->claimed;
}
