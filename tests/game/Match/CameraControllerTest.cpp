/*
 * Checks the camera's two separate movements: shakes, which offset a holder transform, and
 * framing, which sets the camera's own position and orthographic size. Keeping them on different
 * transforms lets a shake end at zero whatever the framing is. The close-up after an upgrade
 * overrides the framing for a while and then brings it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/CameraController.h"
#include "game/CameraView.h"

namespace {
constexpr float dt = 0.02f;

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        // A value the component would not leave in place, so the 60 read later must have been set
        // by it.
        engine::Application::targetFrameRate = -1;
        camera = engine::GameObject::Create("CameraController")->AddComponent<CameraController>();
        camera->minShakeConfig = {0.2f, 0.5f, 10};
        camera->maxShakeConfig = {0.6f, 1.5f, 15};
    }
    void TearDown() override { engine::Scene::Reset(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }

    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, ShakesInterpolateBetweenTheTwoConfigurationsWithPowerClamped) {
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    struct Case {
        float power;
        float duration, strength;
        int vibrato;
    };
    // Power is clamped to 0..1 and blends each field from the minimum to the maximum: 0.5 gives a
    // duration of 0.2 + 0.5 × 0.4 = 0.4. So 2 acts as 1, and -1 as 0.
    const Case cases[] = {
        {0, 0.2f, 0.5f, 10},
        {0.5f, 0.4f, 1.0f, 12},  // 12.5 truncated
        {2, 0.6f, 1.5f, 15},
        {-1, 0.2f, 0.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        const CameraController::ShakeConfig s = camera->ShakeFor(c.power);
        EXPECT_FLOAT_EQ(s.duration, c.duration);
        EXPECT_FLOAT_EQ(s.strength, c.strength);
        EXPECT_EQ(s.vibrato, c.vibrato);
    }
}

TEST_F(CameraControllerTest, TheShakeHolderIsBackAtRestAfterOverlappingShakes) {
    engine::Transform* holder = camera->cameraShakeTransform;
    ASSERT_NE(holder, nullptr);
    camera->snapping = false;
    camera->ShakeCamera(1);
    Frame(5);
    // Only 0.1 s of the first shake's 0.6 s has passed, so the two overlap.
    camera->ShakeCamera(0);  // starts from the first one's offset
    bool moved = false;
    // 0.8 s outlasts both shakes, so the holder has to be at rest by the end.
    for (int i = 0; i < 40; ++i) {
        Frame();
        moved |= holder->localPosition.x != 0 || holder->localPosition.y != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(holder->localPosition, (engine::Vector3{0, 0, 0}));
    // Framing moves the camera, never the holder.
    EXPECT_NE(camera->camTransform, holder);
}

TEST_F(CameraControllerTest, FramingIsReachedOverItsTimeAndTheCloseUpRestoresAfterTheLastUpgrade) {
    camera->SetCameraZoom(3, 11.5f, true, 0);
    EXPECT_EQ(camera->camTransform->localPosition, (engine::Vector3{0, 3, 0}));
    EXPECT_EQ(camera->cam->orthographicSize, 11.5f);
    camera->SetCameraZoom(1, 8.5f, false, 0.5f);
    // 0.2 s of the 0.5 s have passed, so the size is still above its goal. The next 20 frames go
    // beyond the end.
    Frame(10);
    EXPECT_GT(camera->cam->orthographicSize, 8.5f);
    Frame(20);
    EXPECT_FLOAT_EQ(camera->cam->orthographicSize, 8.5f);
    EXPECT_FLOAT_EQ(camera->camTransform->localPosition.y, 1);

    camera->upgradeButtonZoom.cameraPos = {0, -2, 0};
    camera->upgradeButtonZoom.cameraSize = 5;
    camera->ZoomOnPlayer();
    EXPECT_EQ(camera->cam->orthographicSize, 5);
    EXPECT_EQ(camera->camTransform->localPosition, (engine::Vector3{0, -2, 0}));
    Frame(20);  // 0.4 s, then a second upgrade extends the close-up
    camera->ZoomOnPlayer();
    camera->SetCameraZoom(7, 20, false, 0);  // overwritten when the close-up ends
    // 0.8 s after the first upgrade but 0.4 s after the second, so the close-up is still on
    // because its time was restarted.
    Frame(20);
    EXPECT_TRUE(camera->ZoomingOnPlayer());
    Frame(10);
    EXPECT_FALSE(camera->ZoomingOnPlayer());
    // Back to the framing from before the first close-up. The second upgrade did not take the
    // close-up itself as the state to return to.
    EXPECT_FLOAT_EQ(camera->cam->orthographicSize, 8.5f);
    EXPECT_FLOAT_EQ(camera->camTransform->localPosition.y, 1);
    EXPECT_FLOAT_EQ(camera->cameraOrthSize, 8.5f);
    EXPECT_FLOAT_EQ(camera->cameraYPos, 1);
}
}  // namespace
