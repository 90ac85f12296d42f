/*
 * Shows a category's items as cards and scrolls to the worn one. Refresh cancels a pending
 * centring, binds the cards through SetupSection and puts the list at the top. SetupSection reuses
 * the cards if they still match the configured list, otherwise it clears and clones them again.
 */
#include "game/UI/TeamPopup/EquippableSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
EquippableCell* CellOf(const std::weak_ptr<engine::GameObject>& card) {
    auto alive = card.lock();
    // A destroyed object can still be held by a shared pointer elsewhere, so a successful lock
    // alone does not prove the card usable.
    return alive && !alive->isDestroyed() ? alive->GetComponent<EquippableCell>() : nullptr;
}
}  // namespace

void EquippableSection::Awake() {
    if (cellPrefab) cellPrefab->SetActive(false);
}

void EquippableSection::OnEnable() {
    Refresh();
}

void EquippableSection::Refresh() {
    auto* popup = gameObject()->GetComponentInParent<GenericPopup>();
    // The centring routine was started by the popup, so the popup has to stop it.
    if (popup) popup->StopCoroutine(centering_);
    centering_ = {};
    SetupSection();
    engine::ScrollRect* scroll =
        scrollRect ? scrollRect : gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    // The value 1 is the top. The list stays there if no card is worn; otherwise the delayed
    // centring moves it afterwards.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void EquippableSection::ClearSection() {
    UIFactory::ClearClones(cellPrefab);
    cards_.clear();
}

bool EquippableSection::HoldsCardsFor(const std::vector<EquippableDataSO*>& items) const {
    // Order counts as well as content, because cards are matched to items by index. An empty set
    // never counts as a match.
    if (cards_.empty() || cards_.size() != items.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const EquippableCell* cell = CellOf(cards_[i]);
        if (!cell || cell->equippableData != items[i]) return false;
    }
    return true;
}

void EquippableSection::SetupSection() {
    const GameDesignSO* config = GameDesign::Config();
    const auto* list = cellPrefab && config ? config->equippables.TryGet(category) : nullptr;
    if (!list) {
        ClearSection();
        return;
    }
    const bool keep = HoldsCardsFor(*list);
    if (!keep) ClearSection();
    engine::GameObject* equippedCard = nullptr;
    for (std::size_t i = 0; i < list->size(); ++i) {
        EquippableDataSO* equippable = (*list)[i];
        engine::GameObject* card = nullptr;
        if (keep) {
            // HoldsCardsFor has just found every card alive, so the lock succeeds.
            card = cards_[i].lock().get();
        } else {
            card = UIFactory::Clone(cellPrefab, cellPrefab->transform().parent());
            // A failed clone leaves fewer cards than items, so the next refresh sees different
            // sizes and rebuilds them all.
            if (!card) continue;
            cards_.push_back(card->weak());
        }
        if (auto* cell = card->GetComponent<EquippableCell>()) cell->Setup(equippable);
        card->SetActive(true);
        if (!equippedCard && equippable && equippable->Equipped(SaveLoadManager::LiveRecord()))
            equippedCard = card;
    }
    if (auto* popup = gameObject()->GetComponentInParent<GenericPopup>(); popup && equippedCard)
        centering_ = popup->CenterOnCell(equippedCard);
}
