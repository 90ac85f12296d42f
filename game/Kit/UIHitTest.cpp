/*
 * Decides pointer hits by the installed test when there is one, otherwise by the event system.
 */
#include "game/Kit/UIHitTest.h"

#include <utility>

#include "engine/ui/EventSystem.h"

void UIHitTest::SetTest(Test test) {
    test_ = std::move(test);
}

bool UIHitTest::Hits(engine::Vector2 screenPos) {
    return test_ ? test_(screenPos) : engine::EventSystem::IsPointerOverGameObject(screenPos);
}
