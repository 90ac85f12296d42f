/*
 * Resets the scene and kills live tweens before a test, then advances it in whole frames while
 * keeping a clock that tests read from callbacks.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

// Frames of exactly 1/32 s, so tween times add up without rounding.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 32.0f;

    void SetUp() override {
        engine::Scene::Reset();
        engine::Tween::KillAll();
    }
    void TearDown() override { engine::Scene::Reset(); }

    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            engine::Scene::Frame(dt);
            // The clock moves after the frame, so a callback inside the 16th frame still reads
            // 15/32 s.
            now += dt;
        }
    }

    float now = 0.0f;
};

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
