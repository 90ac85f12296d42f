/*
 * Checks which graphics the pointer hits and how buttons turn those hits into down, up and click
 * events. The fixture supplies a canvas of 1125 by 2436, boxes are placed on it by anchor, and the
 * points asked about are worked out from those anchors. The button tests drive the pointer frame
 * by frame and compare the text log a Recorder keeps. The last two tests hold
 * EventSystem::RaycastAll against a plain loop over each graphic's own Raycast, first on an
 * awkward layout and then after a chain of changes.
 */
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {
// A button in the middle of the screen that records what happened to it.
struct Recorder {
    // Entries stand in the order the events were raised, so comparing the whole vector checks
    // their order and the absence of extra events too.
    std::vector<std::string> log;
    // The handlers keep a pointer to this recorder, so it must stay at the same address for as
    // long as the button can raise events. The name is copied into each handler, which lets one
    // recorder serve several buttons.
    void Attach(Button* b, const std::string& name) {
        b->onPointerDown.Subscribe([this, name] { log.push_back(name + " down"); });
        b->onPointerUp.Subscribe([this, name] { log.push_back(name + " up"); });
        b->onClick.Subscribe([this, name] { log.push_back(name + " click"); });
    }
};

// The targets under the point front first, asking each graphic of the canvas in turn.
std::vector<Graphic*> EachGraphicsOwnRaycast(Canvas& canvas, Vector2 p) {
    std::vector<Graphic*> out;
    // The list runs from back to front, hence the reverse walk. Only this canvas is asked, so the
    // result can match RaycastAll only while no other canvas has a target under the point.
    auto graphics = canvas.GraphicsInOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if ((*g)->raycastTarget && CanvasGroup::BlocksRaycasts((*g)->gameObject()) && (*g)->Raycast(p))
            out.push_back(*g);
    return out;
}
}  // namespace

// Two orders are at work: canvases rank by their sorting number (5, then the fixture's own, then
// -1), and within one canvas the later sibling lies in front. "Under" is the fourth hit; it is
// counted but has no pointer to compare.
TEST_F(UiTest, HitTestTakesTheFrontmostTargetAcrossCanvases) {
    Image* back = Panel("Back", nullptr, {0.5f, 0.5f}, {400, 400});
    Image* front = Panel("Front", nullptr, {0.5f, 0.5f}, {200, 200});
    Canvas* overlay = Canvas::Create("Overlay", 5);
    Image* top = Panel("Top", &overlay->transform(), {0.5f, 0.5f}, {100, 100});
    // Created after the overlay but on a lower canvas: still behind it.
    Canvas* under = Canvas::Create("Under", -1);
    Panel("Under", &under->transform(), {0.5f, 0.5f}, {1000, 1000});

    // Half of 1125 by 2436, the point where the anchor {0.5, 0.5} puts all four panels.
    Vector2 centre{562.5f, 1218};
    auto hits = EventSystem::RaycastAll(centre);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0], top);
    EXPECT_EQ(hits[1], front);
    EXPECT_EQ(hits[2], back);

    // At x = 712.5 the point has left "Top" (ends at 612.5) and "Front" (ends at 662.5) but is
    // still on "Back" (ends at 762.5). The corner point {5, 5} misses even "Under", which starts
    // at x = 62.5.
    EXPECT_EQ(EventSystem::RaycastAll(centre + Vector2{150, 0})[0], back);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject({5, 5}));
}

// Each switch is turned off, checked and turned on again before the next, so that every check
// fails or passes for its own reason. The image is the only target at the centre, which makes the
// plain yes or no of IsPointerOverGameObject enough to tell whether it was hit.
TEST_F(UiTest, OnlyLiveRaycastTargetsAreHit) {
    Vector2 centre{562.5f, 1218};
    Image* image = Panel("Image", nullptr, {0.5f, 0.5f}, {200, 200});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(centre));

    image->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(centre));
    image->raycastTarget = true;

    image->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(centre));
    image->gameObject()->SetActive(true);

    image->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(centre));
    image->SetEnabled(true);

    // The group sits on the canvas object, above the image, so this also shows that the setting
    // reaches down to children.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(centre));
    group->blocksRaycasts = true;
    // Transparent but still blocking, as faded panels are.
    group->alpha = 0;
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(centre));

    // Labels do not shield what is under them unless asked to.
    Text* label = Box("Label", nullptr, {0.2f, 0.2f}, {200, 200})->gameObject()->AddComponent<Text>();
    // The anchor {0.2, 0.2} puts the label's centre at 225, 487.2, so the point lies well inside
    // its 200 by 200 box and only raycastTarget decides the answer.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject({225, 487}));
    label->raycastTarget = true;
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject({225, 487}));
}

// The panel spans x from 262.5 to 862.5, its masked window only 462.5 to 662.5. The second point,
// x = 762.5, is therefore on the panel but outside the window, and the mask alone can turn it
// away.
TEST_F(UiTest, MaskClipsHitsOutsideItsBox) {
    RectTransform* window = Box("Window", nullptr, {0.5f, 0.5f}, {200, 200});
    window->gameObject()->AddComponent<RectMask2D>();
    Panel("Wide", &window->transform(), {0.5f, 0.5f}, {600, 100});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject({562.5f, 1218}));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject({562.5f + 200, 1218}));
}

// Both buttons are 200 high, A centred at y = 1218 and B at y = 487.2, so they do not overlap and
// each point belongs to one of them or to neither.
TEST_F(UiTest, ButtonClicksOnlyWhenPressAndReleaseAreOnIt) {
    Recorder rec;
    Image* a = Panel("A", nullptr, {0.5f, 0.5f}, {200, 200});
    rec.Attach(a->gameObject()->AddComponent<Button>(), "A");
    Image* b = Panel("B", nullptr, {0.5f, 0.2f}, {200, 200});
    rec.Attach(b->gameObject()->AddComponent<Button>(), "B");
    Vector2 onA{562.5f, 1218}, onB{562.5f, 487}, off{20, 20};

    // The second held frame must add nothing: a press is reported once, not once a frame. On
    // release "up" comes before "click".
    Pointer(true, onA);
    Pointer(true, onA);
    Pointer(false, onA);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"A down", "A up", "A click"}));

    // Slid off A onto B: A is released without a click, B sees nothing.
    rec.log.clear();
    Pointer(true, onA);
    Pointer(true, onB);
    Pointer(false, onB);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"A down", "A up"}));

    // A press that starts off every button reaches none.
    rec.log.clear();
    Pointer(true, off);
    Pointer(false, onA);
    EXPECT_TRUE(rec.log.empty());

    // A tap shorter than a frame still clicks.
    Input::SetPointer(true, onB);
    Input::SetPointer(false, onB);
    // Press and release were both set before any frame ran, so the press must be remembered rather
    // than read from the pointer's latest state. The log is read only after two frames, which
    // leaves open in which of them the release is handled.
    Scene::Frame(1.0f / 60);
    Scene::Frame(1.0f / 60);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"B down", "B up", "B click"}));
}

// After each change and one frame, the button's answer and the tint on its image must agree with a
// fresh CanvasGroup::Interactable query. The button's own interactable flag is left alone, so only
// the groups above or on it can make a difference.
TEST_F(UiTest, ButtonFollowsTheCanvasGroupsAboveItBetweenFrames) {
    RectTransform* outer = Box("Outer", nullptr, {0.5f, 0.5f}, {600, 600});
    RectTransform* middle = Box("Middle", &outer->transform(), {0.5f, 0.5f}, {400, 400});
    RectTransform* elsewhere = Box("Elsewhere", nullptr, {0.2f, 0.2f}, {200, 200});
    Image* image = Panel("Button", &middle->transform(), {0.5f, 0.5f}, {100, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    // Filled by the second step and shared with the later ones through their reference captures.
    // After the step that destroys it, no step may use it again.
    CanvasGroup* group = nullptr;
    CanvasGroup* far = elsewhere->gameObject()->AddComponent<CanvasGroup>();
    far->interactable = false;
    // The steps build on each other, so their order matters. For example, the outer group is
    // opened before the button moves under "Elsewhere", where the closed group `far` is then the
    // only one that can shut it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"no group above", [] {}},
        {"a closed group added two levels up",
         [&] {
             group = outer->gameObject()->AddComponent<CanvasGroup>();
             group->interactable = false;
         }},
        {"the group disabled", [&] { group->SetEnabled(false); }},
        {"enabled again", [&] { group->SetEnabled(true); }},
        {"opened", [&] { group->interactable = true; }},
        {"moved under a closed group", [&] { image->transform().SetParent(&elsewhere->transform()); }},
        {"moved back", [&] { image->transform().SetParent(&middle->transform()); }},
        {"closed and destroyed",
         [&] {
             group->interactable = false;
             Component::Destroy(group);
         }},
        {"a closed group on the button itself",
         [&] { image->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        Scene::Frame(1.0f / 60);
        const bool expected = CanvasGroup::Interactable(image->gameObject());
        EXPECT_EQ(button->IsInteractable(), expected) << "after: " << what;
        // The tint is checked as well as the answer because it is stored on the image: it must
        // have been brought up to date by the frame, even though nobody touched the button itself.
        EXPECT_EQ(image->stateTint, expected ? button->normalColor : button->disabledColor)
            << "after: " << what;
    }
}

// The button is closed in two ways, first by its own flag and then by a group on the canvas. The
// flag is set back before the group is added, so the second half rests on the group alone.
TEST_F(UiTest, ButtonThatCannotActNeitherPressesNorClicksButStillShields) {
    Recorder rec;
    Image* a = Panel("A", nullptr, {0.5f, 0.5f}, {200, 200});
    Button* button = a->gameObject()->AddComponent<Button>();
    rec.Attach(button, "A");
    Vector2 onA{562.5f, 1218};

    button->interactable = false;
    Pointer(true, onA);
    Pointer(false, onA);
    EXPECT_TRUE(rec.log.empty());
    // A closed button still counts as something under the pointer, so a press on it does not fall
    // through to whatever lies behind.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(onA));

    button->interactable = true;
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Pointer(true, onA);
    Pointer(false, onA);
    EXPECT_TRUE(rec.log.empty());
}

// Each case presses the button, takes it away while the pointer is still held, holds for one more
// frame and then lifts. The button must report "up" once, without a click, and must not stay
// pressed.
TEST_F(UiTest, HeldButtonIsReleasedWhenItGoesAway) {
    struct Case {
        const char* what;
        void (*takeAway)(Button*);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"object hidden", [](Button* b) { b->gameObject()->SetActive(false); }},
        {"component disabled", [](Button* b) { b->SetEnabled(false); }},
        {"made non-interactable", [](Button* b) { b->interactable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder rec;
        Image* a = Panel(c.what, nullptr, {0.5f, 0.5f}, {200, 200});
        Button* button = a->gameObject()->AddComponent<Button>();
        rec.Attach(button, "A");
        Pointer(true, {562.5f, 1218});
        c.takeAway(button);
        Pointer(true, {562.5f, 1218});
        Pointer(false, {562.5f, 1218});
        EXPECT_EQ(rec.log, (std::vector<std::string>{"A down", "A up"}));
        EXPECT_FALSE(button->isPressed());
        // The panel has to go before the next case puts another at the same spot, and before
        // `rec`, to which the button's handlers point, leaves scope. The frame is needed because
        // destruction takes effect only at its end.
        GameObject::Destroy(a->gameObject());
        Scene::Frame(1.0f / 60);
    }
}

// The pointer test places boxes as Apply would without writing them; on a tree with turned,
// scaled and mirrored parents, a plain transform in the chain, a mask and a shielding group,
// it answers what each graphic's own Raycast answers, at every box edge too.
TEST_F(UiTest, PointerTestAgreesWithEachGraphicsRaycastAndWritesNothing) {
    // From here on canvas units and screen units differ, so a walk that forgot the canvas's own
    // scale would miss by a fifth.
    canvas->transform().localScale = {0.8f, 0.8f, 1};
    RectTransform* panel = Box("Panel", nullptr, {0.3f, 0.6f}, {500, 400}, {13.25f, -7.5f});
    panel->pivot = {0.2f, 0.9f};
    Image* row = Panel("Row", &panel->transform(), {0.5f, 0.5f}, {300, 60}, {0, 40});
    Image* mirrored = Panel("Mirrored", &panel->transform(), {0, 0}, {120, 90}, {30, 20});
    // The negative x scale swaps the left and right sides on screen, so a test that assumes the
    // lower corner comes first would fail here.
    mirrored->transform().localScale = {-1.5f, 0.75f, 1};
    RectTransform* turned = Box("Turned", nullptr, {0.7f, 0.3f}, {200, 200});
    turned->transform().localEulerAngles = {0, 0, 30};
    Panel("OnTurned", &turned->transform(), {0.5f, 0.5f}, {150, 40}, {10, 10});
    // This object has no RectTransform, only a position, so the walk must carry plain transforms
    // along when it goes from "Panel" to "UnderPlain".
    auto* plain = GameObject::Create("Plain", &panel->transform());
    plain->transform().localPosition = {40, -30, 0};
    Panel("UnderPlain", &plain->transform(), {0.5f, 0.5f}, {80, 80});
    RectTransform* window = Box("Window", nullptr, {0.5f, 0.2f}, {200, 120});
    window->gameObject()->AddComponent<RectMask2D>();
    // The panel is 500 wide in a window of 200, so the mask cuts both ends. Its top edge, 30 + 60
    // / 2 = 60, falls exactly on the window's, 120 / 2 = 60.
    Panel("Clipped", &window->transform(), {0.5f, 0.5f}, {500, 60}, {0, 30});
    RectTransform* shielded = Box("Shielded", nullptr, {0.2f, 0.2f}, {300, 300});
    shielded->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Panel("Ghost", &shielded->transform(), {0.5f, 0.5f}, {100, 100});
    // Boxes without graphics between a target and the mask or group that rules it: the walk
    // works out those boxes only on reaching the target.
    RectTransform* inner = Box("Inner", &window->transform(), {0.2f, 0.8f}, {90, 70}, {5, -3});
    inner->transform().localScale = {1.25f, 0.5f, 1};
    Panel("DeepClipped", &Box("Deeper", &inner->transform(), {1, 0}, {60, 60})->transform(), {0.5f, 0.5f},
          {400, 30});
    Panel("DeepGhost", &Box("Holder", &shielded->transform(), {0.1f, 0.9f}, {50, 50})->transform(),
          {0.5f, 0.5f}, {80, 80});

    auto brute = [&](Vector2 p) { return EachGraphicsOwnRaycast(*canvas, p); };
    std::vector<Vector2> points;
    // The grid gives 51 columns by 80 rows, 4080 points, and starts and ends slightly off the
    // screen.
    for (float x = -20; x < 1150; x += 23)
        for (float y = -20; y < 2460; y += 31) points.push_back({x, y});
    brute({0, 0});  // every box applied once, as drawing leaves them
    for (Graphic* g : canvas->GraphicsInOrder()) {
        Rect r = g->rectTransform()->WorldRect();
        // Four x and four y values make 16 points a graphic: near edge, far edge, the next float
        // below the far edge, and the centre. The neighbouring floats show whether both methods
        // treat an edge as inside or outside in the same way.
        for (float x : {r.x, r.x + r.width, std::nextafter(r.x + r.width, -1e9f), r.center().x})
            for (float y : {r.y, r.y + r.height, std::nextafter(r.y + r.height, -1e9f), r.center().y})
                points.push_back({x, y});
    }
    int hitsSeen = 0;
    for (Vector2 p : points) {
        const Vector3 stale{-999, -999, 0};
        // A position no layout would give. If the walk used the stored value, its hits would
        // differ from the expected ones; if it stored its own result, the check below would see
        // the value change.
        row->transform().localPosition = stale;
        auto hits = EventSystem::RaycastAll(p);
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(p), !hits.empty());
        ASSERT_EQ(row->transform().localPosition, stale) << "the walk writes no position";
        // Asked only after RaycastAll, since the graphics' own raycasts place their boxes and
        // would wipe out the stale position before the walk had met it.
        auto expected = brute(p);
        ASSERT_EQ(hits, expected) << "at " << p.x << ", " << p.y;
        hitsSeen += !expected.empty();
    }
    // Counts points with at least one hit, not graphics. Without this check the comparison would
    // also pass if both methods found nothing anywhere.
    EXPECT_GT(hitsSeen, 100);
}

// The pointer test keeps what it found between frames; every kind of change between two
// tests must show in the next answer, which must stay each graphic's own Raycast.
TEST_F(UiTest, PointerTestSeesEveryChangeBetweenTests) {
    RectTransform* panel = Box("Panel", nullptr, {0.4f, 0.5f}, {500, 400});
    Image* a = Panel("A", &panel->transform(), {0.5f, 0.5f}, {300, 200});
    Image* b = Panel("B", &panel->transform(), {0.6f, 0.6f}, {300, 200});
    RectTransform* empty = Box("Empty", nullptr, {0.5f, 0.2f}, {200, 200});
    RectTransform* other = Box("Other", nullptr, {0.7f, 0.8f}, {250, 250});
    Image* c = Panel("C", &other->transform(), {0.5f, 0.5f}, {100, 100});
    // Built complete but outside the canvas, so that a later step can bring in a finished object
    // instead of creating a child in place.
    auto* world = GameObject::Create("World");
    world->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {150, 150});
    world->AddComponent<Image>();
    Canvas* nested = Panel("NestedBack", &panel->transform(), {0.3f, 0.3f}, {120, 120})
                         ->gameObject()
                         ->AddComponent<Canvas>();

    auto brute = [&](Vector2 p) { return EachGraphicsOwnRaycast(*canvas, p); };
    // Compares both answers on 40 by 60 grid points, plus the centre and a point just inside the
    // corner of each graphic's world rectangle. A failed ASSERT leaves only this lambda, so the
    // remaining changes are still applied and tested.
    auto agree = [&](const std::string& change) {
        std::vector<Vector2> points;
        for (float x = -10; x < 1140; x += 29)
            for (float y = -10; y < 2450; y += 41) points.push_back({x, y});
        for (Graphic* g : canvas->GraphicsInOrder()) {
            Rect r = g->rectTransform()->WorldRect();
            points.push_back(r.center());
            points.push_back({r.x + 0.5f, r.y + 0.5f});
        }
        for (Vector2 p : points) {
            auto hits = EventSystem::RaycastAll(p);
            ASSERT_EQ(hits, brute(p)) << change << ", at " << p.x << ", " << p.y;
            ASSERT_EQ(EventSystem::IsPointerOverGameObject(p), !hits.empty()) << change;
        }
    };
    // The steps add up and must keep this order: "group opened" looks up the group the step before
    // it added, and `b` and `c` may not be used after the steps that destroy them.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"moved",
         [&] {
             a->rectTransform()->anchoredPosition = {-80, 35};
         }},
        {"resized",
         [&] {
             panel->sizeDelta = {700, 300};
         }},
        {"scaled",
         [&] {
             other->transform().localScale = {1.5f, 0.5f, 1};
         }},
        {"turned",
         [&] {
             other->transform().localEulerAngles = {0, 0, 20};
         }},
        {"graphic disabled", [&] { b->SetEnabled(false); }},
        {"graphic enabled", [&] { b->SetEnabled(true); }},
        {"not a target", [&] { a->raycastTarget = false; }},
        {"a target again", [&] { a->raycastTarget = true; }},
        {"deactivated", [&] { panel->gameObject()->SetActive(false); }},
        {"activated", [&] { panel->gameObject()->SetActive(true); }},
        {"reordered", [&] { b->transform().SetAsFirstSibling(); }},
        {"reparented", [&] { c->transform().SetParent(&panel->transform(), false); }},
        {"graphic added where none was", [&] { empty->gameObject()->AddComponent<Image>(); }},
        {"child created",
         [&] {
             // Anchored to the parent's lower-left corner, the child lies half outside "Empty". It
             // must be hit there as well, because a parent without a mask does not clip.
             Panel("New", &empty->transform(), {0, 0}, {90, 90});
         }},
        {"brought from outside", [&] { world->transform().SetParent(&other->transform(), false); }},
        {"group added", [&] { panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"group opened", [&] { panel->GetComponent<CanvasGroup>()->blocksRaycasts = true; }},
        {"mask added", [&] { other->gameObject()->AddComponent<RectMask2D>(); }},
        {"graphic destroyed", [&] { Component::Destroy(b); }},
        {"object destroyed", [&] { GameObject::Destroy(c->gameObject()); }},
        {"taken out", [&] { world->transform().SetParent(nullptr); }},
        {"nested layer made", [&] { nested->overrideSorting = true; }},
        {"nested layer dropped", [&] { nested->overrideSorting = false; }},
    };
    // Asking once before any change gives the pointer test something to keep, which the first
    // change can then make out of date.
    agree("as built");
    for (const auto& [change, apply] : changes) {
        apply();
        Scene::Frame(1.0f / 60);  // destruction lands at the end of the frame
        agree(change);
    }
}
