/*
 * Gives the UI tests a fresh scene with one canvas, short ways to put boxes and images on it, and
 * a pointer that moves one frame at a time. A null parent means the canvas itself, so anchors then
 * refer to the whole screen.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A canvas the size of the reference screen (scale 1, origin at the bottom-left pixel).
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is emptied before and after each test, so pointers from one test mean nothing
        // in the next. The screen size is set before the canvas is created.
        engine::Scene::Reset();
        engine::Canvas::screenSize = {1125, 2436};
        canvas = engine::Canvas::Create("Canvas");
    }
    void TearDown() override { engine::Scene::Reset(); }

    engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position = {}) {
        auto* go = engine::GameObject::Create(name, parent ? parent : &canvas->transform());
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetAnchor(anchor, size, position);
        return r;
    }
    engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position = {}) {
        auto* r = Box(name, parent, anchor, size, position);
        return r->gameObject()->AddComponent<engine::Image>();
    }
    // Holds the pointer at `p` for one frame, or lifts it.
    void Pointer(bool down, engine::Vector2 p) {
        engine::Input::SetPointer(down, p);
        engine::Scene::Frame(1.0f / 60);
    }

    engine::Canvas* canvas = nullptr;
};

// Allows a thousandth of a unit for float rounding, and reports all four values even if the first
// is wrong.
inline void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
