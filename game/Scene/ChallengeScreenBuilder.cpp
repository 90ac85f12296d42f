/*
 * Assembles the challenge canvas in code and wires it to one ChallengeUI component. Widgets are
 * created under a screen object that stays inactive while the component's public fields are
 * filled, and switching the screen on is the last step. Data then flows through those fields,
 * while presses come back through lambdas that call methods on the same component. The goal,
 * failed and completed popups share one shape: a dim picture as the root, a titled window under
 * it, and the content inside the window.
 */
#include "game/Scene/ChallengeScreenBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Scene/HudArt.h"
#include "game/UI/ChallengeUI.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
// Anchors are fractions of the parent with y pointing up. Offsets from kTop therefore go negative
// to move down into the parent, and offsets from kBottom go positive to move up.
constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
const Color kPanel = Color::FromBytes(40, 32, 70);

// Builds the cell that is handed over as rewardCellPrefab. The icon has no sprite and the amount
// is empty, so a cell made from it shows nothing useful until both are filled in.
GameObject* RewardCellTemplate(Transform* parent) {
    auto* box = UIFactory::Picture("RewardCell", parent, kCentre, {200, 220}, {}, Color{1, 1, 1, 0.12f},
                                   UISprites::RoundedBox());
    auto* cell = box->gameObject()->AddComponent<RewardCell>();
    cell->icon = UIFactory::Picture("Icon", &box->transform(), kTop, {120, 120}, {0, -80}, Color::white());
    cell->icon->preserveAspect = true;
    cell->amountText = UIFactory::Label("Amount", &box->transform(), kBottom, {200, 60}, {0, 40}, "", 40);
    return box->gameObject();
}

// Shared window for the three popups. The ribbon and title sizes follow from the window's width: a
// 920 wide window gets an 860 wide ribbon with an 840 wide title box, so a long title has to fit
// that box at size 58.
engine::Image* Panel(const std::string& name, Transform* parent, Vector2 size, const std::string& title,
                     Color titleColor) {
    auto* panel = UIFactory::Picture(name, parent, kCentre, size, {}, kPanel, UISprites::RoundedBox());
    // The title ribbon and the close button inside the window's edges, as on the menus' popups.
    auto* ribbon = UIFactory::Picture("Ribbon", &panel->transform(), kTop, {size.x - 60, 110}, {0, -75},
                                      titleColor, UISprites::RoundedBox());
    UIFactory::Label("Title", &ribbon->transform(), kCentre, {size.x - 80, 110}, {}, title, 58);
    return panel;
}
}  // namespace

// Creation order matters here, because later siblings draw over earlier ones: the HUD comes first,
// so the goal, failed and completed popups lie over the timer bar.
engine::Canvas* ChallengeScreenBuilder::Build(int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create("ChallengeCanvas", sortingOrder);
    GameObject* screen = UIFactory::Fill("ChallengeScreen", &canvas->transform())->gameObject();
    // Asleep until its references are set, also when built outside a scene load.
    screen->SetActive(false);
    auto* ui = screen->AddComponent<ChallengeUI>();

    // The in-challenge HUD where the object bar was: the counter on top, the timer bar under
    // the drop of the toast, which every catch raises.
    GameObject* hud = UIFactory::Fill("ChallengeHud", &screen->transform())->gameObject();
    ui->challengeHud = hud;
    auto* barBack = UIFactory::Picture("ChallengeTimerBar", &hud->transform(), kTop, {860, 90}, {0, -462},
                                       Color{0.08f, 0.06f, 0.14f, 0.9f}, UISprites::RoundedBox());
    ui->challengeTimerBar = barBack->gameObject();
    // The fill is 800 wide and shifted 30 to the right inside the 860 wide back. It runs from -370
    // to 430 around the centre, so it ends flush with the back's right edge and leaves 60 on the
    // left for the clock. The timer text uses the same width and shift to stay centred on the
    // fill.
    ui->challengeBarFill = UIFactory::Picture("ChallengeBarFill", &barBack->transform(), kCentre, {800, 70},
                                              {30, 0}, Color::FromBytes(90, 200, 255), HudArt::Gloss());
    // In filled mode the image can show a part of itself while its rectangle keeps its size, so
    // the text over it does not move as time runs out.
    ui->challengeBarFill->type = engine::Image::Type::filled;
    auto* clock = UIFactory::Picture("Clock", &barBack->transform(), {0, 0.5f}, {84, 84}, {10, 0},
                                     Color::white(), HudArt::IconSprite(HudArt::Icon::clock));
    // The clock is decoration and must not take presses.
    clock->raycastTarget = false;
    ui->challengeBarTimerText =
        UIFactory::Label("ChallengeTimer", &barBack->transform(), kCentre, {800, 80}, {30, 0}, "", 44);
    ui->objectsDestroyedText = UIFactory::Label("ObjectsDestroyed", &hud->transform(), kTop, {860, 80},
                                                {0, -225}, "", 56, Color{1, 0.9f, 0.5f, 1});
    // The wording is fixed here, so the component receives the object to switch on and off rather
    // than a text to fill.
    ui->oneSecondAddedText = UIFactory::Label("OneSecondAdded", &hud->transform(), kTop, {400, 60},
                                              {330, -540}, "+1 sec", 40, Color{0.5f, 1, 0.6f, 1})
                                 ->gameObject();

    // Goal popup.
    auto* dim =
        UIFactory::Picture("GoalDim", &screen->transform(), kCentre, {1125, 2436}, {}, Color{0, 0, 0, 0.55f});
    // The dim is the popup's root and the window is its child, so switching this one object shows
    // or hides both. The component also gets the window's own rectangle in `popup`, which can be
    // moved or scaled without the dim.
    GameObject* goal = dim->gameObject();
    ui->challengeGoalPopup = goal;
    engine::Image* goalPanel =
        Panel("GoalWindow", &goal->transform(), {920, 1000}, "CHALLENGE", Color::FromBytes(200, 60, 70));
    ui->popup = goalPanel->rectTransform();
    Transform* gp = &goalPanel->transform();
    ui->challengeGoalIcon = UIFactory::Picture("GoalIcon", gp, kCentre, {300, 300}, {0, 150}, Color::white());
    ui->challengeGoalIcon->preserveAspect = true;
    ui->challengeNameText = UIFactory::Label("GoalName", gp, kCentre, {860, 80}, {0, -40}, "", 56);
    ui->challengeAmountText =
        UIFactory::Label("GoalAmount", gp, kCentre, {860, 80}, {0, -120}, "", 60, Color{1, 0.85f, 0.35f, 1});
    ui->challengeDurationText = UIFactory::Label("GoalDuration", gp, kCentre, {860, 70}, {0, -200}, "", 44);
    // The lambda holds a plain pointer to the component. That works because the button sits below
    // the object that carries the component, so it goes away together with it. The other buttons
    // on this screen rely on the same nesting.
    engine::Button* start =
        UIFactory::Button("StartChallengeButton", gp, kBottom, {460, 130}, {0, 110},
                          Color::FromBytes(70, 180, 90), "START", 56, [ui] { ui->StartChallengeButton(); });
    ui->startChallengeButton = start->gameObject();
    // Anchored to the window's top right corner with the same -75 vertical offset as the ribbon in
    // Panel; move both together to keep them on one line.
    engine::Button* close =
        UIFactory::Button("ClosePopupButton", gp, {1, 1}, {100, 100}, {-70, -75},
                          Color::FromBytes(180, 60, 60), "X", 56, [ui] { ui->CancelChallengeButton(); });
    ui->closePopupButton = close->gameObject();

    // Failed popup.
    auto* failedDim = UIFactory::Picture("FailedDim", &screen->transform(), kCentre, {1125, 2436}, {},
                                         Color{0, 0, 0, 0.55f});
    // Nothing in this popup varies, so its root is the one reference the component needs. Its
    // single button is the OK button below.
    ui->challengeFailedPopup = failedDim->gameObject();
    engine::Image* failed =
        Panel("FailedWindow", &failedDim->transform(), {900, 700}, "FAILED", Color::FromBytes(120, 120, 130));
    auto* skull = UIFactory::Picture("FailedIcon", &failed->transform(), kCentre, {220, 220}, {0, 40},
                                     Color::white(), HudArt::IconSprite(HudArt::Icon::skull));
    skull->raycastTarget = false;
    UIFactory::Label("FailedText", &failed->transform(), kCentre, {860, 70}, {0, -120}, "Try again later",
                     44);
    UIFactory::Button("FailedOkButton", &failed->transform(), kBottom, {400, 120}, {0, 100},
                      Color::FromBytes(70, 120, 200), "OK", 56, [ui] { ui->ChallengeFailedOkButton(); });

    // Completed popup: rewards and the object the victory unlocks.
    auto* doneDim = UIFactory::Picture("CompletedDim", &screen->transform(), kCentre, {1125, 2436}, {},
                                       Color{0, 0, 0, 0.55f});
    ui->challengeCompletedPopup = doneDim->gameObject();
    engine::Image* done = Panel("CompletedWindow", &doneDim->transform(), {940, 1150}, "COMPLETED!",
                                Color::FromBytes(230, 170, 40));
    Transform* dp = &done->transform();
    UIFactory::Label("RewardsLabel", dp, kTop, {860, 60}, {0, -180}, "Rewards", 44);
    // The layout group places the cells in a centred row. Four cells of 200 with three gaps of 20
    // take 860 of the 880 width; a fifth would need 1080 and run past the box.
    engine::RectTransform* list = UIFactory::Box("Rewards", dp, kTop, {880, 230}, {0, -340});
    auto* row = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = engine::TextAnchor::middleCenter;
    ui->rewardsCellsParent = &list->transform();
    // The template is built under the same list that is handed over as the cells' parent, so code
    // that clears or counts the list's children has to allow for it.
    ui->rewardCellPrefab = UIFactory::Template(&list->transform(), &RewardCellTemplate);
    // Caption, picture and name hang under this one object, so the whole block can be hidden at
    // once when there is no object to show.
    GameObject* unlock = UIFactory::Box("RewardObject", dp, kCentre, {880, 360}, {0, -130})->gameObject();
    ui->rewardObjectContainer = unlock;
    UIFactory::Label("UnlockedLabel", &unlock->transform(), kTop, {860, 60}, {0, -30}, "New object unlocked!",
                     42, Color{0.6f, 1, 0.6f, 1});
    ui->rewardObjectImage = UIFactory::Picture("RewardObjectImage", &unlock->transform(), kCentre, {220, 220},
                                               {0, -10}, Color::white());
    ui->rewardObjectImage->preserveAspect = true;
    ui->rewardObjectText =
        UIFactory::Label("RewardObjectName", &unlock->transform(), kBottom, {860, 60}, {0, 20}, "", 46);
    // The one button in the completed popup: it has no close button, so leaving by a press goes
    // through GetRewardsButton.
    UIFactory::Button("GetRewardsButton", dp, kBottom, {460, 130}, {0, 110}, Color::FromBytes(70, 180, 90),
                      "CLAIM", 56, [ui] { ui->GetRewardsButton(); });
    screen->SetActive(true);  // wakes the screen, which hides itself
    return canvas;
}
