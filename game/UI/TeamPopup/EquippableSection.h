#pragma once
// The cards of one equippable category, bound again each time the section is shown, with the
// worn card brought into view. The cards are made once and kept while the category lists the
// same items; a changed list makes them anew.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/Data/Equippables/EquippableDataSO.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class EquippableSection : public engine::Component {
public:
    EquippableDataSO::EquippableCategory category = EquippableDataSO::EquippableCategory::fishingRod;
    engine::GameObject* cellPrefab = nullptr;
    // The section's own list; the first scroll view below it when unset.
    engine::ScrollRect* scrollRect = nullptr;

    void Awake() override;
    void OnEnable() override;

    void Refresh();
    void ClearSection();
    void SetupSection();

private:
    // The kept cards, in the order of the list they were made for.
    bool HoldsCardsFor(const std::vector<EquippableDataSO*>& items) const;

    std::vector<std::weak_ptr<engine::GameObject>> cards_;
    // Centring on the worn card waits a frame; showing the section again stops a wait still
    // pending, as destroying its card did when every showing made new cards.
    engine::RoutineHandle centering_;
};
