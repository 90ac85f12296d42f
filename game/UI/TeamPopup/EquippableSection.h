#pragma once
// The cards of one equippable category, rebuilt each time the section is shown, with the
// worn card brought into view.
#include "engine/core/Component.h"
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
};
