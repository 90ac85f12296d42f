/*
 * Checks how a transform combines with its parents: world position, scale and rotation,
 * reparenting, refused cycles and sibling order. The tests build small trees with
 * GameObject::Create, change local values or links, and compare what follows from them. Positions
 * go through ExpectNear where rounding is allowed, and through exact equality where two paths must
 * do the same arithmetic.
 */
#include "CoreFixture.h"

using namespace engine;

class TransformTest : public CoreTest {
protected:
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

TEST_F(TransformTest, WorldPositionComposesParentsScaleAndRotation) {
    auto* root = GameObject::Create("root");
    root->transform().localPosition = {10, 0, 0};
    root->transform().localScale = {2, 2, 1};
    root->transform().localEulerAngles = {0, 0, 90};
    auto* child = GameObject::Create("child", &root->transform());
    child->transform().localPosition = {1, 0, 5};

    // (1,0) scaled to (2,0), turned 90° to (0,2), moved by (10,0).
    ExpectNear(child->transform().position(), {10, 2, 5});
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});
    ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({3, -4, 1})),
               {3, -4, 1});

    // The world target is turned back into a local position through the parent: (0,0,0) less
    // (10,0,0) is (-10,0,0), turned back by 90° to (0,10,0) and divided by scale 2 to local
    // (0,5,0).
    child->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 0, 0});

    // Several points in one walk land exactly where one at a time do.
    child->transform().localEulerAngles = {0, 0, 33};
    child->transform().localScale = {0.7f, 1.3f, 1};
    Vector3 points[3] = {{1, 2, 0}, {-5, 0.25f, 3}, {1e3f, -7, 0}};
    Vector3 expected[3];
    // Worked out first, because TransformPoints overwrites the array in place.
    for (int i = 0; i < 3; ++i) expected[i] = child->transform().TransformPoint(points[i]);
    child->transform().TransformPoints(points, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].x, expected[i].x);
        EXPECT_EQ(points[i].y, expected[i].y);
        EXPECT_EQ(points[i].z, expected[i].z);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPositionOnlyWhenAsked) {
    auto* a = GameObject::Create("a");
    a->transform().localPosition = {5, 5, 0};
    a->transform().localScale = {2, 2, 2};
    auto* b = GameObject::Create("b");
    b->transform().localPosition = {1, 1, 0};

    // Keeping the world position means a new local one: (1 - 5) / 2 = -2 on x and y, with a local
    // scale of 1 / 2.
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 1, 0});
    ExpectNear(b->transform().lossyScale(), {1, 1, 1});

    b->transform().SetParent(nullptr);
    // With false the local (1,1,0) stays as it is, so the world position becomes 5 + 2 * 1 = 7 on
    // x and y.
    b->transform().SetParent(&a->transform(), false);
    ExpectNear(b->transform().localPosition, {1, 1, 0});
    ExpectNear(b->transform().position(), {7, 7, 0});
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", &a->transform());
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_TRUE(Log::Contains(LogLevel::error, "own child"));
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    auto* list = GameObject::Create("list");
    auto& t = list->transform();
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, &t);
    auto names = [&] {
        std::string s;
        for (int i = 0; i < t.childCount(); ++i) s += t.GetChild(i)->gameObject()->name;
        return s;
    };
    t.Find("a")->SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    // The index counts in the finished order, so a moves from 2 to 1 and bca becomes bac.
    t.Find("a")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    t.Find("c")->SetAsFirstSibling();
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(t.Find("b")->GetSiblingIndex(), 1);
    EXPECT_EQ(t.GetChild(3), nullptr);

    GameObject::Create("deep", t.Find("b"));
    EXPECT_EQ(t.Find("b/deep")->gameObject()->name, "deep");
    EXPECT_EQ(t.Find("a/deep"), nullptr);
}
