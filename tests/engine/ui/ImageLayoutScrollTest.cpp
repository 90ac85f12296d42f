/*
 * Checks image geometry, layout groups and scrolling by comparing computed rectangles with sums
 * done by hand. Image tests ask an image for its drawn pieces directly. Layout tests build
 * children under one container, change group settings and call Canvas::ForceUpdateCanvases, since
 * sizes and positions settle only in that pass; reading a rectangle earlier gives the old one.
 * Scrolling builds on a finished layout, because its range comes from the laid out content height.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

TEST_F(UiTest, FillAmountIsClampedAndCutsTheDrawnPart) {
    Image* bar = Panel("Bar", nullptr, {0, 0}, {400, 40});
    // A lower-left pivot makes the drawn rectangle start at (0, 0), so expected positions are
    // plain offsets.
    bar->rectTransform()->pivot = {0, 0};
    bar->type = Image::Type::filled;
    struct Case {
        float set, kept;
    };
    // Values outside 0 to 1 are clamped when set, and the getter returns the clamped value.
    for (Case c : {Case{-0.5f, 0}, Case{0.25f, 0.25f}, Case{1.7f, 1}}) {
        bar->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.kept);
    }
    bar->SetFillAmount(0.25f);
    Image::Visible left = bar->VisiblePart();
    // A quarter of 400 is 100 wide, and the texture is cut at u = 0.25 too, so the picture is
    // cropped rather than squeezed.
    ExpectRect(left.screen, 0, 0, 100, 40);
    EXPECT_FLOAT_EQ(left.u1, 0.25f);
    // Origin 1 keeps the right end instead: x runs from 300 to 400 and u from 0.75.
    bar->fillOrigin = 1;
    Image::Visible right = bar->VisiblePart();
    ExpectRect(right.screen, 300, 0, 100, 40);
    EXPECT_FLOAT_EQ(right.u0, 0.75f);
    // A simple image ignores the fill.
    bar->type = Image::Type::simple;
    ExpectRect(bar->VisiblePart().screen, 0, 0, 400, 40);
}

// A sliced box keeps the sprite's border at its size: corners as drawn, edges stretched one
// way, the middle both; a box too small for its borders shrinks them together.
TEST_F(UiTest, SlicedImagesKeepTheirCornersAndShrinkThemInSmallBoxes) {
    Image* box = Panel("Box", nullptr, {0, 0}, {300, 100});
    box->rectTransform()->pivot = {0, 0};
    box->sprite = Sprite::Create(Texture::Create(64, 64));
    box->sprite->border = {16, 8, 16, 24};  // left, bottom, right, top
    ASSERT_EQ(box->Pieces().size(), 1u) << "a simple image is one piece";
    box->type = Image::Type::sliced;
    std::vector<Image::Visible> pieces = box->Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    // Pieces come row by row from the top, left to right: 0 is top left, 4 the middle, 8 bottom
    // right. The top border of 24 puts this corner at y = 100 - 24 = 76.
    ExpectRect(pieces[0].screen, 0, 76, 16, 24);  // top left
    EXPECT_FLOAT_EQ(pieces[0].u1, 0.25f);
    // v runs downwards from the top of the texture: the top border ends at 24/64 = 0.375 and the
    // bottom one begins at 1 - 8/64 = 0.875.
    EXPECT_FLOAT_EQ(pieces[0].v1, 0.375f);
    // What the borders leave: 300 - 16 - 16 = 268 wide and 100 - 8 - 24 = 68 high.
    ExpectRect(pieces[4].screen, 16, 8, 268, 68);  // middle
    ExpectRect(pieces[8].screen, 284, 0, 16, 8);   // bottom right
    EXPECT_FLOAT_EQ(pieces[8].u0, 0.75f);
    EXPECT_FLOAT_EQ(pieces[8].v0, 0.875f);
    // The areas must add up to the whole box; a gap between pieces would make the sum too small.
    float area = 0;
    for (const Image::Visible& p : pieces) area += p.screen.width * p.screen.height;
    EXPECT_FLOAT_EQ(area, 300 * 100);

    // The borders need 32 in each direction but the box has 16, so they are scaled by a half: 8
    // and 8 across, 4 at the bottom and 12 at the top.
    box->rectTransform()->sizeDelta = {16, 16};
    pieces = box->Pieces();
    area = 0;
    for (const Image::Visible& p : pieces) {
        EXPECT_GT(p.screen.width, 0);
        EXPECT_GT(p.screen.height, 0);
        area += p.screen.width * p.screen.height;
    }
    EXPECT_FLOAT_EQ(area, 16 * 16);
    EXPECT_EQ(pieces.size(), 4u) << "no room left for the middle row and column";
    ExpectRect(pieces.front().screen, 0, 4, 8, 12);  // top left: both borders halved
}

// Gives layout tests a 300 x 400 container whose lower-left corner is at the screen origin, and
// helpers to add children and read their places from the top.
class LayoutTest : public UiTest {
protected:
    RectTransform* container = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        container = Box("Container", nullptr, {0, 0}, {300, 400});
        container->pivot = {0, 0};
    }
    RectTransform* Child(Vector2 size) { return Box("Child", &container->transform(), {0.5f, 0.5f}, size); }
    // Lower-left corner relative to the container's top-left, y downwards.
    static Vector2 TopLeft(RectTransform* r) {
        // 400 is the container's starting height, so this holds only while the container keeps its
        // place and size. A child 50 high at y = 330 gives 400 - 380 = 20 from the top.
        Rect w = r->WorldRect();
        return {w.x, 400 - (w.y + w.height)};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    auto* group = container->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the first child starts 10 from the left and 20 from the top.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    RectTransform* a = Child({100, 50});
    RectTransform* hidden = Child({100, 500});
    // Neither the inactive child nor the one marked ignoreLayout takes up room or spacing, so b
    // follows a directly: 20 + 50 + 5 = 75.
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Child({60, 30});
    RectTransform* ignored = Child({10, 10});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;

    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(a), (Vector2{10, 20}));
    EXPECT_EQ(TopLeft(b), (Vector2{10, 75}));
    EXPECT_EQ(b->size(), (Vector2{60, 30}));

    // Only the alignment changes, so sizes stay while the block moves. The width inside the
    // padding is 280, which puts a at 10 + (280 - 100) / 2 = 100 and b at 120.
    group->childAlignment = TextAnchor::lowerCenter;
    Canvas::ForceUpdateCanvases();
    // 85 of content in 380 of room: the block sits at the bottom, each child centred.
    EXPECT_EQ(TopLeft(a), (Vector2{100, 315}));
    EXPECT_EQ(TopLeft(b), (Vector2{120, 370}));

    // The widest child plus side padding, 100 + 20, and the stacked content plus top padding, 85 +
    // 20.
    EXPECT_EQ(group->PreferredSize(), (Vector2{120, 105}));
}

// One pass lays out parents before children whatever order the layouts were made in, the
// fitter before the group on one object, and only under an active tree of an enabled root canvas.
TEST_F(LayoutTest, OnePassRunsParentsFirstAndOnlyUnderLiveRootCanvases) {
    RectTransform* row = Child({10, 10});
    RectTransform* cell = Box("Cell", &row->transform(), {0.5f, 0.5f}, {40, 40});
    // The inner group first: a pass in the order of making would place the cell in the
    // row's old width.
    auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->childAlignment = TextAnchor::upperRight;
    auto* outer = container->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The column widens its row from 10 to 300, which must happen before the row places its cell.
    outer->childControlWidth = true;
    outer->childForceExpandWidth = true;
    auto* fitter = container->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::preferredSize;

    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(container->size(), (Vector2{300, 40})) << "the fitter sizes the column to what its row asks";
    EXPECT_EQ(row->size(), (Vector2{300, 10}));
    // Right-aligned in 300, the 40 wide cell starts at 260. Placed in the old width it would end
    // up elsewhere.
    EXPECT_EQ(cell->WorldRect().x, 260) << "the cell at the right of the widened row";

    Canvas* other = Canvas::Create("Other");
    RectTransform* list = Box("List", &other->transform(), {0.5f, 0.5f}, {100, 100});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* item = Box("Item", &list->transform(), {0.5f, 0.5f}, {20, 20});
    // The item's place before its group has ever run. The next passes must leave it untouched
    // until canvas and branch are both live.
    const Rect before = item->WorldRect();
    other->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(item->WorldRect(), before) << "a disabled root canvas is not laid out";
    other->SetEnabled(true);
    list->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    list->gameObject()->SetActive(true);
    // Compared after reactivating but before another pass, so it still shows what the pass over
    // the inactive branch did.
    EXPECT_EQ(item->WorldRect(), before) << "nor an inactive branch";
    Canvas::ForceUpdateCanvases();
    EXPECT_NE(item->WorldRect(), before);
}

// The pass keeps its list of layouts between passes: what was added, turned off, moved into
// another canvas or out of every canvas shows in the next pass, parents still first.
TEST_F(LayoutTest, ThePassFollowsTheTreeBetweenPasses) {
    // A first pass before any group is added here, so the list kept by the pass already exists
    // when the column arrives.
    Canvas::ForceUpdateCanvases();
    RectTransform* row = Child({10, 10});
    auto* column = container->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(row->size().x, 300) << "a group added after a pass";
    column->SetEnabled(false);
    // Undoes the earlier result; otherwise a width of 300 left over from the last pass would look
    // like a group still running.
    row->SetSize({10, 10});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(row->size().x, 10) << "a disabled group";
    column->SetEnabled(true);

    Canvas* other = Canvas::Create("Other");
    RectTransform* list = Box("List", &other->transform(), {0.5f, 0.5f}, {100, 100});
    auto* inner = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    inner->childControlWidth = true;
    inner->childForceExpandWidth = true;
    RectTransform* item = Box("Item", &list->transform(), {0.5f, 0.5f}, {20, 20});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(item->size().x, 100) << "under another root canvas";
    // Detaching leaves the group enabled but with no canvas above it, so the width of 20 set next
    // must survive.
    list->transform().SetParent(nullptr);
    item->SetSize({20, 20});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(item->size().x, 20) << "out of every canvas";
    list->transform().SetParent(&container->transform());
    Canvas::ForceUpdateCanvases();
    // The column first widens the list to 300, then the list's own group passes that width on to
    // the item. In the opposite order the item would still get the list's old width.
    EXPECT_EQ(item->size().x, 300) << "under the column: laid out after it in one pass";
}

TEST_F(LayoutTest, ControlledSizesShareTheSpareRoomByFlexibility) {
    auto* group = container->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = true;
    group->spacing = 10;
    RectTransform* fixed = Child({50, 10});
    RectTransform* one = Child({0, 10});
    one->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    RectTransform* two = Child({0, 10});
    auto* e = two->gameObject()->AddComponent<LayoutElement>();
    e->flexibleWidth = 2;
    // Spare room is added on top of the preferred width: 20 + 140 = 160, while the child without
    // one gets 0 + 70.
    e->preferredWidth = 20;

    Canvas::ForceUpdateCanvases();
    // 300 - 50 - 20 - 2*10 = 210 spare: 70 and 140.
    EXPECT_EQ(fixed->size(), (Vector2{50, 400}));
    EXPECT_EQ(one->size(), (Vector2{70, 400}));
    EXPECT_EQ(two->size(), (Vector2{160, 400}));
    // Its left edge comes after both neighbours and two gaps: 50 + 10 + 70 + 10 = 140.
    EXPECT_EQ(TopLeft(two), (Vector2{140, 0}));
}

TEST_F(LayoutTest, GridFillsRowsByColumnConstraint) {
    auto* grid = container->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {80, 50};
    grid->spacing = {10, 20};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child({1, 1}));

    Canvas::ForceUpdateCanvases();
    // Flexible: three 80-wide cells with 10 between fit in 300.
    EXPECT_EQ(TopLeft(cells[2]), (Vector2{180, 0}));
    EXPECT_EQ(TopLeft(cells[3]), (Vector2{0, 70}));
    EXPECT_EQ(cells[4]->size(), (Vector2{80, 50}));

    grid->constraint = GridLayoutGroup::Constraint::fixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::upperCenter;
    Canvas::ForceUpdateCanvases();
    // Two columns, 170 wide, centred in 300.
    EXPECT_EQ(TopLeft(cells[1]), (Vector2{155, 0}));
    EXPECT_EQ(TopLeft(cells[4]), (Vector2{65, 140}));
}

TEST_F(LayoutTest, ScrollNormalizedPositionMovesContentWithinRange) {
    container->gameObject()->AddComponent<RectMask2D>();
    // The view's own graphic catches the drag between cells.
    container->gameObject()->AddComponent<Image>()->color = Color::clear();
    auto* scroll = container->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("Content", &container->transform(), {0, 1}, {300, 0});
    // Stretched along the view's top edge, the content takes its width from the view, and a zero
    // sizeDelta adds nothing. Its height is left to the fitter, which sums ten cells to 1000.
    content->anchorMax = {1, 1};
    content->pivot = {0, 1};
    content->sizeDelta = {0, 0};
    content->gameObject()->AddComponent<VerticalLayoutGroup>();
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::preferredSize;
    for (int i = 0; i < 10; ++i) Box("Cell", &content->transform(), {0, 1}, {300, 100});
    scroll->content = content;
    scroll->horizontal = false;

    // The content has no height until this pass, so there would be no range to scroll before it.
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(content->size(), (Vector2{300, 1000}));
    // Top of the list in view.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    // The range is 1000 - 400 = 600. Position 0 lines up the bottoms at y = 0, 0.5 lowers the
    // content by 300, and 1 lowers it by 600 so that the tops meet.
    scroll->SetVerticalNormalizedPosition(0);
    ExpectRect(content->WorldRect(), 0, 0, 300, 1000);
    scroll->SetVerticalNormalizedPosition(0.5f);
    ExpectRect(content->WorldRect(), 0, -300, 300, 1000);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    // Out of range input is clamped, so 3 reads back as 1.
    scroll->SetVerticalNormalizedPosition(3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    // Content narrower than the view: the horizontal axis reads 0 and stays.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(scroll->normalizedPosition().x, 0);
    EXPECT_NEAR(content->WorldRect().x, 0, 1e-4f);

    // Dragging up shows the lower cells.
    scroll->SetVerticalNormalizedPosition(1);
    // Press, move 60 up while held, release. The content follows the pointer by 60 of its 600
    // range, a tenth, so the position falls from 1 to 0.9.
    Pointer(true, {150, 200});
    Pointer(true, {150, 260});
    Pointer(false, {150, 260});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 60.0f / 600, 1e-4f);
}
