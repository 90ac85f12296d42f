/*
 * Checks how BackgroundManager fits a background to its canvas when the canvas width changes. The
 * parameterised test starts from a drawn width of 1000, runs one frame to see nothing move, then
 * changes the canvas and runs another frame to read the result. The second test widens and narrows
 * the same canvas, to show that the starting width survives a stretch. The scene is global state,
 * so it is reset before and after each run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/BackgroundManager.h"

namespace {
struct Case {
    float scale, canvas, expected;
};

class BackgroundManagerTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { engine::Scene::Reset(); }
    void TearDown() override { engine::Scene::Reset(); }
};

TEST_P(BackgroundManagerTest, CoversTheCanvasWidthButNeverShrinksBelowItsOwn) {
    const Case c = GetParam();
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->SetActive(false);  // wakes once the background is known
    auto* canvasRect = canvas->AddComponent<engine::RectTransform>();
    canvasRect->sizeDelta = {1000, 2000};
    engine::GameObject* image = engine::GameObject::Create("background", &canvas->transform());
    auto* background = image->AddComponent<engine::RectTransform>();
    // Size times scale is the drawn width: at scale 2 the size is 500 and the image still covers
    // 1000.
    background->sizeDelta = {1000 / c.scale, 1500};
    image->transform().localScale = {c.scale, c.scale, 1};
    auto* manager = canvas->AddComponent<BackgroundManager>();
    manager->background = background;
    canvas->SetActive(true);
    engine::Scene::Frame(0.02f);
    EXPECT_FLOAT_EQ(background->size().x, 1000 / c.scale);  // nothing changed yet

    canvasRect->sizeDelta = {c.canvas, 2000};
    engine::Scene::Frame(0.02f);
    EXPECT_FLOAT_EQ(background->size().x * c.scale, c.expected);
    EXPECT_FLOAT_EQ(background->size().y, 1500);
}

// At scale 2 a 1300 canvas needs a size of 650, while on 800 the size stays 500 and draws 1000.
INSTANTIATE_TEST_SUITE_P(Widths, BackgroundManagerTest,
                         ::testing::Values(Case{1, 1200, 1200}, Case{1, 900, 1000}, Case{2, 1300, 1300},
                                           Case{2, 800, 1000}));

TEST(BackgroundManagerGrowShrink, BackToItsOwnWidthWhenTheCanvasNarrowsAgain) {
    engine::Scene::Reset();
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->SetActive(false);
    auto* canvasRect = canvas->AddComponent<engine::RectTransform>();
    canvasRect->sizeDelta = {1000, 2000};
    auto* background =
        engine::GameObject::Create("bg", &canvas->transform())->AddComponent<engine::RectTransform>();
    background->sizeDelta = {1000, 1500};
    canvas->AddComponent<BackgroundManager>()->background = background;
    canvas->SetActive(true);
    // The order matters: had the manager taken the stretched 1200 for its own width, narrowing to
    // 900 would leave 1200 here.
    for (float width : {1200.0f, 900.0f}) {
        canvasRect->sizeDelta = {width, 2000};
        engine::Scene::Frame(0.02f);
    }
    EXPECT_FLOAT_EQ(background->size().x, 1000);
    engine::Scene::Reset();
}
}  // namespace
