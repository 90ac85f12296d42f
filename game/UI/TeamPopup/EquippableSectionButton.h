#pragma once
// A tab of the equippables popup: opens its category's section and carries a badge while
// that category wears less than its best unlocked equippable.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Data/Equippables/EquippableDataSO.h"

namespace engine {
class GameObject;
}

class EquippableSectionButton : public engine::Component {
public:
    EquippableDataSO::EquippableCategory equippableCategory =
        EquippableDataSO::EquippableCategory::fishingRod;
    engine::Color buttonSelectedColor = engine::Color::white();
    engine::GameObject* badge = nullptr;
    // Taken from the image at creation.
    engine::Color buttonUnselectedColor = engine::Color::white();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenSectionButton();
    void SetSelectStatus(bool selected);
    void RefreshNotificationBadge();

private:
    engine::Subscriptions subscriptions_;
};
