/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a world rectangle, and
 * how the canvas scales it. Each test builds a parent or canvas of known size, sets the fields of
 * a box on it and compares WorldRect with numbers worked out by hand.
 */
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

TEST_F(UiTest, WorldRectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;  // inside a 1000x500 parent whose lower-left is at (100, 200)
    };
    // Take the top-left case: the anchor point is (100, 700), the position moves it to (110, 680),
    // and a pivot at the top puts the lower edge at 680 - 50 = 630. With stretched anchors
    // sizeDelta is added to the anchor span, so -40 gives a width of 1000 - 40 = 960.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {550, 425, 100, 50}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {110, 630, 100, 50}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50}, {1000, 200, 100, 50}},
        {"stretched full, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 210, 960, 480}},
        {"stretched width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {100, 620, 1000, 80}},
        {"pivot moves the box, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {600, 450, 100, 50}},
    };
    RectTransform* parent = Box("Parent", nullptr, {0, 0}, {1000, 500});
    parent->pivot = {0, 0};
    parent->anchoredPosition = {100, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* r = Box(c.what, &parent->transform(), {}, {});
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->anchoredPosition = c.position;
        r->sizeDelta = c.sizeDelta;
        ExpectRect(r->WorldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST_F(UiTest, StretchWithUnevenInsetsKeepsEachMargin) {
    RectTransform* parent = Box("Parent", nullptr, {0, 0}, {1000, 500});
    parent->pivot = {0, 0};
    RectTransform* r = Box("Child", &parent->transform(), {}, {});
    r->pivot = {0.2f, 0.9f};
    // The arguments are left, right, bottom and top: 1000 - 10 - 30 = 960 wide and 500 - 40 - 60 =
    // 400 high. The off-centre pivot must not shift the margins.
    r->Stretch(10, 30, 40, 60);
    ExpectRect(r->WorldRect(), 10, 40, 960, 400);
}

TEST_F(UiTest, CanvasScalesTheReferenceToFitAndCoversTheScreen) {
    // Half as tall as the reference, much wider: the height decides the scale.
    Canvas::screenSize = {1200, 1218};
    // The canvas was created under the fixture's screen size, so it has to take up the new one.
    // The ratios are 1200 / 1125 = 1.07 and 1218 / 2436 = 0.5, and the smaller wins.
    canvas->Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    ExpectRect(canvas->rectTransform()->WorldRect(), 0, 0, 1200, 1218);
    // A reference-sized box at the centre keeps its proportions at half size.
    RectTransform* r = Box("Full", nullptr, {0.5f, 0.5f}, {1125, 2436});
    ExpectRect(r->WorldRect(), 600 - 281.25f, 0, 562.5f, 1218);
    // A corner-anchored element follows the screen corner, not the reference box.
    RectTransform* corner = Box("Corner", nullptr, {1, 1}, {100, 100});
    corner->pivot = {1, 1};
    ExpectRect(corner->WorldRect(), 1150, 1168, 50, 50);
}
