#pragma once
// The wizard's wardrobe: one section per equippable category, chosen by the buttons along
// its top. It always opens on the beam.
#include "game/Data/Equippables/EquippableChanges.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/UI/GenericPopup.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EquippablesPopup : public GenericPopup, public EquippableChanges {
public:
    SDictionary<EquippableDataSO::EquippableCategory, engine::GameObject*> sections;
    engine::Transform* sectionsButtonsParent = nullptr;

    // OnEquippableChanged (EquippableChanges) is this popup's to raise.
    static void EquippableChanged() { OnEquippableChanged.Invoke(); }

    void Awake() override;
    void OnEnable() override;

    void OpenSection(EquippableDataSO::EquippableCategory category);
    void ClosePopupButton();
    // Some category wears less than its best unlocked equippable.
    bool ShouldShowNotificationBadge() override;
};
