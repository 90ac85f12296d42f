#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class CanvasGroup;
class Graphic;

// Clicks when a press that began on it ends on it. Pointer down and up are raised for
// hold buttons; every down is matched by one up, also when the button is switched off or
// disabled while held.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // tinted by state; the graphic on this object if unset
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Interactable itself and under no non-interactable canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Release();
    void RefreshTint();
    bool pressed_ = false;
    // The canvas groups on this object and above, kept while its tree keeps its shape: every
    // live button asks each frame. Their flags are read at each call.
    mutable std::vector<CanvasGroup*> groups_;
    mutable const GameObject* groupsRoot_ = nullptr;
    mutable std::uint64_t groupsVersion_ = 0, groupsShape_ = 0;
};

}  // namespace engine
