/*
 * Checks how a canvas nested inside another becomes a layer of its own, for drawing order and for
 * pointer hits. The fixture puts a covering canvas over a panel and then lifts that panel above it
 * with an overriding sort order. One test walks the canvases through a chain of changes and
 * compares the engine's layer list after each with a list rebuilt from the scene by simple
 * helpers. The raycast test then shows that being drawn on top is not enough to receive the
 * pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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
        // The canvas sits on the target's own object, so the target and its child belong to it,
        // while it remains nested under the base canvas. Its order of 60 beats the cover's 50.
        lifted = target->gameObject()->AddComponent<Canvas>();
        lifted->overrideSorting = true;
        lifted->sortingOrder = 60;
    }
    std::string TopAtCentre() {
        // 60 above the middle of a 1125 x 2436 screen: beyond the child's half height of 25 but
        // within the target's 100, so the child cannot be the one hit.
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

    // Without its own sorting the nested canvas stops being a layer, and its two graphics are
    // listed by the base canvas again.
    lifted->overrideSorting = false;
    EXPECT_EQ(Canvas::RootCanvasesInOrder().size(), 2u);
    EXPECT_EQ(canvas->GraphicsInOrder().size(), 2u) << "back inside its parent canvas";
}

// The layers worked out from scratch: active, enabled canvases not being destroyed that sort
// on their own or have no canvas above, in creation order, then stably by sortingOrder.
bool UnderACanvas(const Canvas* c) {
    // Starts at the parent, so a canvas does not count itself. Presence is enough: the loop does
    // not ask whether the canvas above is enabled.
    for (engine::Transform* t = c->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

std::vector<Canvas*> LayersFromScratch() {
    std::vector<Canvas*> out;
    for (Canvas* c : engine::Scene::FindObjectsOfType<Canvas>())
        if (c->enabled() && !c->isDestroyed() && (c->overrideSorting || !UnderACanvas(c))) out.push_back(c);
    // The sort has to be stable, since canvases with equal orders must keep the order in which the
    // scene lists them.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

TEST_F(NestedCanvasTest, TheLayersFollowEveryChangeBetweenCalls) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    Canvas* late = nullptr;
    Canvas* inner = nullptr;
    // The steps run in sequence and build on each other, so they cannot be reordered freely. late
    // and inner are still null when this list is built; the lambdas capture them by reference and
    // see the canvases made by earlier steps.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"lifted stops sorting on its own", [&] { lifted->overrideSorting = false; }},
        {"and sorts again", [&] { lifted->overrideSorting = true; }},
        {"orders swapped", [&] { lifted->sortingOrder = -5; }},
        {"a tie keeps creation order", [&] { lifted->sortingOrder = 50; }},
        {"a canvas made", [&] { late = Canvas::Create("Late", 10); }},
        {"disabled", [&] { late->SetEnabled(false); }},
        {"enabled", [&] { late->SetEnabled(true); }},
        {"deactivated", [&] { late->gameObject()->SetActive(false); }},
        {"activated", [&] { late->gameObject()->SetActive(true); }},
        {"moved under another canvas", [&] { late->transform().SetParent(&canvas->transform()); }},
        {"moved out again", [&] { late->transform().SetParent(&holder->transform()); }},
        {"its parent deactivated", [&] { holder->SetActive(false); }},
        {"its parent activated", [&] { holder->SetActive(true); }},
        {"a canvas added above it",
         [&] {
             // The new canvas lands above late, which therefore stops being a layer until that
             // canvas is gone.
             holder->AddComponent<engine::RectTransform>();
             inner = holder->AddComponent<Canvas>();
         }},
        {"that canvas destroyed", [&] { engine::Component::Destroy(inner); }},
        {"the frame frees it", [] { engine::Scene::Frame(1.0f / 60); }},
        {"the object queued for destruction", [&] { engine::GameObject::Destroy(late->gameObject()); }},
        {"and freed", [] { engine::Scene::Frame(1.0f / 60); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(Canvas::RootCanvasesInOrder(), LayersFromScratch()) << "after: " << what;
        // The update pass returns the layers it worked on, and they must match as well.
        EXPECT_EQ(Canvas::ForceUpdateCanvases(), LayersFromScratch()) << "after: " << what;
        // Includes inactive canvases. isRootCanvas depends on ancestry alone, so a lifted canvas
        // is a layer of its own and still not a root.
        for (Canvas* c : engine::Scene::FindObjectsOfType<Canvas>(true))
            EXPECT_EQ(c->isRootCanvas(), !UnderACanvas(c)) << c->gameObject()->name << " after: " << what;
    }
}

TEST_F(NestedCanvasTest, PointerReachesALiftedTargetOnlyWithARaycaster) {
    // The lifted target is drawn above the cover, yet without a raycaster on its canvas the
    // pointer passes it by and finds the cover's image.
    EXPECT_EQ(TopAtCentre(), "dim");
    target->gameObject()->AddComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(TopAtCentre(), "target");
    // Destruction is only queued here and no frame follows, but the target already falls back to
    // the base canvas beneath the cover.
    engine::Component::Destroy(lifted);
    EXPECT_EQ(TopAtCentre(), "dim") << "a canvas being destroyed no longer lifts";
}
}  // namespace
