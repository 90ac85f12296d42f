#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using engine::Canvas;

// A panel of the base canvas lifted above a cover canvas by a nested sorting canvas.
class NestedCanvasTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        target = Panel("target", nullptr, {0.5f, 0.5f}, {200, 200});
        Panel("child", &target->transform(), {0.5f, 0.5f}, {50, 50});
        Canvas* cover = Canvas::Create("Cover", 50);
        auto* r =
            engine::GameObject::Create("dim", &cover->transform())->AddComponent<engine::RectTransform>();
        r->Stretch();
        r->gameObject()->AddComponent<engine::Image>();
        lifted = target->gameObject()->AddComponent<Canvas>();
        lifted->overrideSorting = true;
        lifted->sortingOrder = 60;
    }
    std::string TopAtCentre() {
        auto hits = engine::EventSystem::RaycastAll({1125 / 2.0f, 2436 / 2.0f + 60});
        return hits.empty() ? "" : hits.front()->gameObject()->name;
    }

    engine::Image* target = nullptr;
    Canvas* lifted = nullptr;
};

TEST_F(NestedCanvasTest, ASortingCanvasIsItsOwnLayerDrawnAtItsOrder) {
    auto layers = Canvas::RootCanvasesInOrder();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0], canvas);
    EXPECT_EQ(layers[2], lifted) << "above the cover";
    auto below = canvas->GraphicsInOrder();
    EXPECT_TRUE(std::find(below.begin(), below.end(), target) == below.end()) << "not drawn twice";
    EXPECT_EQ(lifted->GraphicsInOrder().size(), 2u) << "the target and its child";

    lifted->overrideSorting = false;
    EXPECT_EQ(Canvas::RootCanvasesInOrder().size(), 2u);
    EXPECT_EQ(canvas->GraphicsInOrder().size(), 2u) << "back inside its parent canvas";
}

TEST_F(NestedCanvasTest, PointerReachesALiftedTargetOnlyWithARaycaster) {
    EXPECT_EQ(TopAtCentre(), "dim");
    target->gameObject()->AddComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(TopAtCentre(), "target");
    engine::Component::Destroy(lifted);
    EXPECT_EQ(TopAtCentre(), "dim") << "a canvas being destroyed no longer lifts";
}
}  // namespace
