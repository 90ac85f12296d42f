/*
 * Forwards screen positions to one replaceable test shared by all callers.
 */
#include "game/UI/UIHitTest.h"

#include <utility>

void UIHitTest::SetTest(Test test) { test_ = std::move(test); }

bool UIHitTest::Hits(engine::Vector2 screenPos) { return test_ ? test_(screenPos) : false; }
