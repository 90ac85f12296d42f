/*
 * Polls the primary button each frame and turns a press, and every held frame after it, into a
 * DoSummon call, unless the interface lies under the pointer.
 */
#include "game/ClickController.h"

#include "engine/core/Input.h"
#include "game/Kit/UIHitTest.h"
#include "game/Player/PlayerController.h"

void ClickController::Update() {
    if (!mouseDown && engine::Input::GetMouseButtonDown(0)) {
        mouseDown = true;
        Click(engine::Input::mousePosition(), true);
        return;
    }
    if (mouseDown) {
        // firstClick is true only for the press itself; clearing mouseDown on release lets the
        // next press count as first.
        if (engine::Input::GetMouseButton(0))
            Click(engine::Input::mousePosition(), false);
        else if (engine::Input::GetMouseButtonUp(0))
            mouseDown = false;
    }
}

void ClickController::Click(engine::Vector2, bool firstClick) {
    if (IsPointerOverUIObject()) return;
    if (PlayerController* player = PlayerController::Instance()) player->DoSummon(firstClick);
}

bool ClickController::IsPointerOverUIObject() const {
    if (!engine::Input::GetMouseButton(0)) return false;
    return UIHitTest::Hits(engine::Input::mousePosition());
}
