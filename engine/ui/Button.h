#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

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
};

}  // namespace engine
