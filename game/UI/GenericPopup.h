#pragma once
// Base of every popup window: slides its window in from below the screen each time it is
// shown, answers whether its tab carries a notification badge, and can bring one cell of
// its scroll list into view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class GenericPopup : public engine::Component {
public:
    // The window that slides in; empty means the popup opens without animation.
    engine::RectTransform* popup = nullptr;
    // Resting anchored position of the window, captured at creation (z = 0).
    engine::Vector3 popupDefaultPos;

    virtual bool ShouldShowNotificationBadge() = 0;

    // Subclasses that override these call the base first. Create the popup object inactive
    // (or inside a scene load) and set `popup` before it first activates.
    void Awake() override;
    void OnEnable() override;

    // Next frame, centres the first scroll view on or below this popup on the cell. The
    // handle stops it early (no handle while the popup is hidden).
    engine::RoutineHandle CenterOnCell(engine::GameObject* cell);

    static constexpr float slideInDuration = 0.5f;

private:
    engine::Routine CenterOnCell_CO(engine::GameObject* cell);
};
