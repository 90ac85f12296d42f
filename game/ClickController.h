#pragma once
// Turns the primary pointer (first touch or left mouse button) into summoning on the wizard.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ClickController : public engine::Component {
public:
    // Held after a press that this component saw begin.
    bool mouseDown = false;

    void Update() override;

    void Click(engine::Vector2 clickPos, bool firstClick);
    // Any interface element under a held pointer shields the play field.
    bool IsPointerOverUIObject() const;
};
