#pragma once
// The wizard's wardrobe: one section per equippable category, chosen by the buttons along
// its top. It always opens on the beam.
#include "engine/core/Event.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/UI/GenericPopup.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EquippablesPopup : public GenericPopup {
public:
    SDictionary<EquippableDataSO::EquippableCategory, engine::GameObject*> sections;
    engine::Transform* sectionsButtonsParent = nullptr;

    // Raised by equipping and combining, after the record has changed.
    static inline engine::OwnedEvent<EquippablesPopup> OnEquippableChanged;
    static void EquippableChanged() { OnEquippableChanged.Invoke(); }

    void Awake() override;
    void OnEnable() override;

    void OpenSection(EquippableDataSO::EquippableCategory category);
    void ClosePopupButton();
    // Some category wears less than its best unlocked equippable.
    bool ShouldShowNotificationBadge() override;
};
