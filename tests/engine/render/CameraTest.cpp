/*
 * Checks which camera Camera::main() picks as depth, enabling, parent activity and lifetime
 * change. One test walks a pair of cameras through these changes in turn, so each step relies on
 * the state the previous one left.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using engine::Camera;
using engine::GameObject;
using engine::Scene;

namespace {

class CameraMain : public ::testing::Test {
protected:
    void SetUp() override { Scene::Reset(); }
    void TearDown() override { Scene::Reset(); }

    Camera* Add(const char* name, int depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
};

// The lowest depth among active, enabled, living cameras; the earlier one on a tie.
TEST_F(CameraMain, FollowsDepthActivationEnablingAndDestruction) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Add("a", 0);
    Camera* b = Add("b", 0);
    EXPECT_EQ(Camera::main(), a) << "a tie goes to the earlier camera";

    b->depth = -1;
    EXPECT_EQ(Camera::main(), b) << "depth is read when asked";

    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), a);
    b->SetEnabled(true);

    auto* parent = GameObject::Create("rig");
    // The camera object stays active and enabled itself; only the parent is switched off, so its
    // state has to be taken from the whole chain above it.
    b->gameObject()->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(Camera::main(), a) << "a camera under an inactive parent";
    parent->SetActive(true);
    EXPECT_EQ(Camera::main(), b);

    // The choice changes right after Destroy, before any Scene::Frame has run.
    GameObject::Destroy(b->gameObject());
    EXPECT_EQ(Camera::main(), a) << "destroyed in this frame";
    Scene::Frame(0.1f);
    EXPECT_EQ(Camera::main(), a);

    Scene::Reset();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
