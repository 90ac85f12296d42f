/*
 * Builds the upgrades popup and the HUD button that opens it. The popup's root is a dimmed
 * full-screen picture that sleeps while its window, section buttons, two sections and cell
 * templates are made and wired, and is woken at the end. Both sections receive the same list of
 * stats from the design configuration, and each gets a template from which its rows are made. The
 * HUD button reuses the upgrades tab's component, so it needs the popup that Build returned.
 */
#include "game/Scene/UpgradesPopupBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Scene/HudArt.h"
#include "game/Scene/HudBuilder.h"
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"
#include "game/UI/UpgradesPopup/EquippableInfoCell.h"
#include "game/UI/UpgradesPopup/MyInfoSection.h"
#include "game/UI/UpgradesPopup/UpgradeStatButton.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"
#include "game/UI/UpgradesPopup/UpgradesPopupSectionButton.h"
#include "game/UI/UpgradesPopup/UpgradesSection.h"
#include "game/Utility/GameDesign.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
// Anchors are fractions of the parent, with {0, 0} at its bottom left and {1, 1} at its top right.
// Offsets are counted from the anchor with y upwards, so things hung from kTop have negative y.
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};
// Height of a cell together with the gap after it: the cell itself is 16 shorter, which matches
// the spacing of 16 set in ScrollList.
constexpr float kCellHeight = 290;

// Entries without a stat are skipped, and the rest keep the configuration's order. With no
// configuration the result is empty and both sections simply get no stats to show.
std::vector<PlayerStatDataSO*> DesignStats() {
    // Read while the scene is built; the scene publishes the configuration before its builders.
    std::vector<PlayerStatDataSO*> stats;
    if (GameDesignSO* config = GameDesign::Config())
        for (auto& [type, stat] : config->playerStats)
            if (stat) stats.push_back(stat);
    return stats;
}

// Passed to UIFactory::Template as the function that makes the cell. Texts are left empty and the
// stat and cost icons without a picture; the pointers stored in UpgradeStatCell are how these are
// reached later.
GameObject* UpgradeCellTemplate(Transform* parent) {
    auto* box = UIFactory::Picture("UpgradeStatCell", parent, kTop, {900, kCellHeight - 16}, {},
                                   Color::FromBytes(62, 52, 100), UISprites::RoundedBox());
    auto* cell = box->gameObject()->AddComponent<UpgradeStatCell>();
    Transform* t = &box->transform();
    auto* iconBack = UIFactory::Picture("IconBack", t, kLeft, {160, 160}, {100, 0},
                                        Color::FromBytes(35, 28, 60), UISprites::RoundedBox());
    // White leaves the picture's own colours unchanged, and preserveAspect keeps a picture that is
    // not square from being stretched to 130 by 130.
    cell->statIconImage =
        UIFactory::Picture("StatIcon", &iconBack->transform(), kCentre, {130, 130}, {}, Color::white());
    cell->statIconImage->preserveAspect = true;
    cell->statLevelText = UIFactory::Label("StatLevel", &iconBack->transform(), {0.5f, 0}, {160, 44}, {0, -4},
                                           "", 34, Color{1, 0.9f, 0.4f, 1});
    // Name, description (up to three short lines) and values between the icon and the button.
    cell->statNameText = UIFactory::Label("StatName", t, {0, 1}, {460, 50}, {420, -36}, "", 34,
                                          Color::white(), engine::TextAnchor::middleLeft);
    // The name's row is 50 high, enough for a single line, so a long name must not wrap into the
    // description under it.
    cell->statNameText->wrap = false;
    // The text column is 460 wide around x = 420, so it runs from 190 to 650. The icon's back ends
    // at 180 and the button begins at 900 - 130 - 110 = 660, which leaves 10 free on either side.
    // Widening one of the three means moving its neighbours.
    cell->statDescriptionText =
        UIFactory::Label("StatDescription", t, {0, 0.5f}, {460, 130}, {420, 2}, "", 33,
                         Color{0.8f, 0.8f, 0.9f, 1}, engine::TextAnchor::middleLeft);
    // Measured from the bottom of the 274 high cell, the values take 8 to 56, the description 74
    // to 204 and the name 213 to 263, so the three rows do not touch.
    cell->statValuesText = UIFactory::Label("StatValues", t, {0, 0}, {460, 48}, {420, 32}, "", 34,
                                            Color{0.6f, 1, 0.6f, 1}, engine::TextAnchor::middleLeft);
    // No callback is given to the factory; UpgradeStatButton, added to the same object, is the
    // component that goes with this button.
    engine::Button* button = UIFactory::Button("UpgradeButton", t, kRight, {220, 150}, {-130, 0},
                                               Color::FromBytes(70, 180, 90), "", 30, nullptr);
    button->gameObject()->AddComponent<UpgradeStatButton>();
    auto* arrow = UIFactory::Picture("Arrow", &button->transform(), kTop, {60, 60}, {0, -40}, Color::white(),
                                     HudArt::IconSprite(HudArt::Icon::arrowUp));
    arrow->raycastTarget = false;
    // Icon and cost form one row near the button's foot: the icon starts 93 left of the centre and
    // the cost box ends 99 right of it, within the half width of 110.
    cell->statUpgradeResourceImage =
        UIFactory::Picture("CostIcon", &button->transform(), {0.5f, 0}, {46, 46}, {-70, 40}, Color::white());
    cell->statUpgradeResourceImage->preserveAspect = true;
    cell->statUpgradeResourceImage->raycastTarget = false;
    cell->statUpgradeCostText =
        UIFactory::Label("StatCost", &button->transform(), {0.5f, 0}, {150, 60}, {24, 40}, "", 38);
    // A grey cover over the button while the stat is unaffordable; it does not take the press.
    auto* cover = UIFactory::Picture("UpgradeButtonDisabled", &button->transform(), kCentre, {220, 150}, {},
                                     Color{0.25f, 0.25f, 0.3f, 0.75f}, UISprites::RoundedBox());
    cover->raycastTarget = false;
    // The cover has the button's exact size and is its last child, so it greys the arrow, the icon
    // and the cost as well. The cell keeps the object to switch it on and off.
    cell->upgradeButtonDisabled = cover->gameObject();
    return box->gameObject();
}

// The label's own object is the whole row: it carries both the text and the PlayerStatCell that
// points back at it.
GameObject* StatLineTemplate(Transform* parent) {
    auto* label = UIFactory::Label("PlayerStatCell", parent, kTop, {860, 70}, {}, "", 40, Color::white(),
                                   engine::TextAnchor::middleLeft);
    label->gameObject()->AddComponent<PlayerStatCell>()->statNameAndValueText = label;
    return label->gameObject();
}

// A vertical list that scrolls, its content growing with its cells.
engine::RectTransform* ScrollList(const std::string& name, Transform* parent, float left, float right,
                                  float bottom, float top) {
    // The four numbers are insets from the parent's edges in the order left, right, bottom, top,
    // and leave the visible window of the list.
    engine::RectTransform* view = UIFactory::Fill(name, parent, left, right, bottom, top);
    // Clips the rows that have scrolled past the window's edges.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // An almost invisible image gives the window a surface for the pointer, so a drag that begins
    // in a gap between rows still scrolls the list.
    auto* hit = UIFactory::AddImage(view, Color{0, 0, 0, 0.01f});
    hit->raycastTarget = true;
    engine::RectTransform* content = UIFactory::Box("Content", &view->transform(), kTop, {900, 0});
    // Anchors at both upper corners with a zero size delta make the content as wide as the window,
    // replacing the 900 given above. With the pivot on the top edge, added height grows downwards
    // and the first row stays at the top.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = engine::TextAnchor::upperCenter;
    // Takes the height from the rows that the layout group has placed. Without it the content
    // would stay at height zero and there would be nothing to scroll.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::preferredSize;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // The window serves as its own viewport, so the object that clips is also the one that is
    // scrolled.
    scroll->viewport = view;
    scroll->horizontal = false;
    return content;
}
}  // namespace

GameObject* UpgradesPopupBuilder::Build(int sortingOrder) {
    // The pointers still belong to the configuration. Each section gets a copy of this vector, so
    // the stats themselves are shared and have to outlive the popup.
    const std::vector<PlayerStatDataSO*> stats = DesignStats();
    engine::Canvas* canvas = engine::Canvas::Create("UpgradesPopupCanvas", sortingOrder);
    // The dimming picture is the popup's root: hiding it hides the window too, while the canvas
    // above it stays active. As a full-screen picture it also stops presses from reaching what
    // lies behind.
    auto* dim = UIFactory::Picture("UpgradeStatsPopup", &canvas->transform(), kCentre, {1125, 2436}, {},
                                   Color{0, 0, 0, 0.6f});
    GameObject* root = dim->gameObject();
    // Asleep until its references are set, also when built outside a scene load.
    root->SetActive(false);

    auto* window = UIFactory::Picture("Window", &root->transform(), kCentre, {1040, 1760}, {0, -40},
                                      Color::FromBytes(40, 32, 70), UISprites::RoundedBox());
    Transform* w = &window->transform();
    // The ribbon and the close button on it lie inside the window, as on the other popups.
    auto* ribbon = UIFactory::Picture("Ribbon", w, kTop, {980, 100}, {0, -70}, Color::FromBytes(70, 150, 90),
                                      UISprites::RoundedBox());
    UIFactory::Label("Title", &ribbon->transform(), kCentre, {760, 100}, {}, "UPGRADES", 64);

    // Created before the popup so the section buttons and cells wake first.
    engine::RectTransform* buttons = UIFactory::Box("SectionButtons", w, kTop, {980, 110}, {0, -190});
    // Both sections fill the same rectangle, 30 from the sides and the bottom. The 260 at the top
    // clears the section buttons, which are centred 190 down and 110 high and so end at 245.
    GameObject* myInfo = UIFactory::Fill("MyInfoSection", w, 30, 30, 30, 260)->gameObject();
    GameObject* upgrades = UIFactory::Fill("UpgradesSection", w, 30, 30, 30, 260)->gameObject();

    auto* popup = root->AddComponent<UpgradeStatsPopup>();
    popup->popup = window->rectTransform();
    popup->sectionsButtonsParent = &buttons->transform();
    // These keys tie each section to its button below: a button carries the same enum value, and
    // the popup finds the object to show under it.
    popup->sections.Add(UpgradeStatsPopup::Section::myInfo, myInfo);
    popup->sections.Add(UpgradeStatsPopup::Section::upgrades, upgrades);
    // Made after the ribbon, so it is drawn over the ribbon's right end and gets the press there.
    // The captured popup sits on an ancestor of the button.
    UIFactory::Button("CloseButton", w, {1, 1}, {96, 96}, {-70, -70}, Color::FromBytes(190, 60, 60), "X", 52,
                      [popup] { popup->ClosePopupButton(); });

    const std::pair<UpgradeStatsPopup::Section, const char*> sectionButtons[] = {
        {UpgradeStatsPopup::Section::myInfo, "MY INFO"}, {UpgradeStatsPopup::Section::upgrades, "UPGRADES"}};
    // Two buttons of 470 centred at -245 and 245 cover -480 to -10 and 10 to 480, a gap of 20
    // within the box's 980. A third section would need new widths here.
    float x = -245;
    for (auto [section, caption] : sectionButtons) {
        engine::Button* b = UIFactory::Button(caption, &buttons->transform(), kCentre, {470, 100}, {x, 0},
                                              Color::FromBytes(90, 80, 130), caption, 42, nullptr);
        auto* sb = b->gameObject()->AddComponent<UpgradesPopupSectionButton>();
        sb->section = section;
        sb->buttonSelectedColor = Color::FromBytes(240, 190, 60);
        x += 490;
    }

    // Upgrades: one cell per stat.
    engine::RectTransform* upgradeList = ScrollList("UpgradeList", &upgrades->transform(), 0, 0, 0, 0);
    auto* section = upgrades->AddComponent<UpgradesSection>();
    section->statsToShow = stats;
    // The list's content is the template's parent, so what is made beside it falls under the
    // vertical layout. The section stores the cell component, not the object.
    section->upgradeStatCellPrefab =
        UIFactory::Template(&upgradeList->transform(), &UpgradeCellTemplate)->GetComponent<UpgradeStatCell>();

    // My info: the worn equippables, then the stat lines.
    Transform* mi = &myInfo->transform();
    UIFactory::Label("EquippedLabel", mi, kTop, {900, 60}, {0, -30}, "Equipped", 44,
                     Color{1, 0.85f, 0.4f, 1});
    auto* info = myInfo->AddComponent<MyInfoSection>();
    // The order of this table is the order of the cells from left to right.
    const std::pair<EquippableDataSO::EquippableCategory, const char*> categories[] = {
        {EquippableDataSO::EquippableCategory::fishingRod, "Rod"},
        {EquippableDataSO::EquippableCategory::costume, "Costume"},
        {EquippableDataSO::EquippableCategory::relic, "Relic"}};
    // Cells 260 wide at -300, 0 and 300 leave gaps of 40 and end at 430 on each side, inside the
    // section's half width of 490.
    x = -300;
    for (auto [category, caption] : categories) {
        auto* frame = UIFactory::Picture(std::string(caption) + "Cell", mi, kTop, {260, 300}, {x, -230},
                                         Color::white(), UISprites::RoundedBox());
        auto* cell = frame->gameObject()->AddComponent<EquippableInfoCell>();
        cell->frame = frame;
        // 12 smaller than the frame on each side, so the frame shows as a rim around it. The cell
        // keeps the frame picture, which is white and so takes on whatever tint it is given.
        auto* inner = UIFactory::Picture("Inner", &frame->transform(), kCentre, {236, 276}, {},
                                         Color::FromBytes(35, 28, 60), UISprites::RoundedBox());
        cell->equippableImage =
            UIFactory::Picture("Picture", &inner->transform(), kCentre, {180, 180}, {0, 20}, Color::white());
        cell->equippableImage->preserveAspect = true;
        cell->equippableGradeText =
            UIFactory::Label("Grade", &inner->transform(), {0.5f, 0}, {230, 50}, {0, 34}, "", 34);
        // The caption hangs under the frame, its centre 30 below the lower edge; it belongs to the
        // frame, so it moves along with it.
        UIFactory::Label("Category", &frame->transform(), {0.5f, 0}, {260, 48}, {0, -30}, caption, 34);
        // MyInfoSection finds a cell by category through this table, so a category missing from it
        // has no cell to fill.
        info->equippablesCells.Add(category, cell);
        x += 300;
    }
    // Going down from the section's top, the frames end at 380, their captions at 434, this label
    // covers 450 to 510 and the list starts at 520. A taller cell pushes all of these down.
    UIFactory::Label("StatsLabel", mi, kTop, {900, 60}, {0, -480}, "Stats", 44, Color{1, 0.85f, 0.4f, 1});
    engine::RectTransform* statList = ScrollList("StatList", mi, 20, 20, 20, 520);
    info->statsToShow = stats;
    info->playerStatCellPrefab =
        UIFactory::Template(&statList->transform(), &StatLineTemplate)->GetComponent<PlayerStatCell>();
    root->SetActive(true);  // wakes the popup, which closes itself
    return root;
}

// Needs a popup that is already built, since the pointer is stored on the shortcut. The group
// fills the HUD root, so the button's offsets count from the HUD's own corner.
void UpgradesPopupBuilder::BuildHudButton(Transform* hudRoot, GameObject* popup) {
    GameObject* group = UIFactory::Fill("UpgradesButtonGroup", hudRoot)->gameObject();
    // The group is registered, not the button. The HUD switches the outer object and the shortcut
    // component can switch the inner one, so neither undoes the other's choice.
    HudBuilder::RegisterGroup(UIType::upgradesButton, group);
    // A second way into the upgrades tab, so it follows the tab's rules: no opening during a
    // challenge, out of sight while a challenge or bank mode runs, the same badge.
    // At the foot of the right-hand side buttons, clear of the object's circle.
    engine::Button* b = UIFactory::Button("UpgradesButton", &group->transform(), {1, 0}, {150, 150},
                                          {-100, 880}, Color::FromBytes(70, 180, 90), "", 30, nullptr);
    // Asleep until `popupToOpen` and `badge` are set, so the component does not wake with either
    // of them null.
    b->gameObject()->SetActive(false);
    auto* arrow = UIFactory::Picture("Arrow", &b->transform(), kTop, {80, 80}, {0, -50}, Color::white(),
                                     HudArt::IconSprite(HudArt::Icon::arrowUp));
    arrow->raycastTarget = false;
    UIFactory::Label("Caption", &b->transform(), {0.5f, 0}, {150, 50}, {0, 30}, "UP!", 38);
    auto* badge = UIFactory::Picture("Badge", &b->transform(), {1, 1}, {44, 44}, {-10, -10},
                                     Color{0.95f, 0.15f, 0.2f, 1}, UISprites::Dot());
    badge->raycastTarget = false;
    UIFactory::Label("Mark", &badge->transform(), kCentre, {44, 44}, {}, "!", 34);
    // Hidden until the shortcut component shows it, as on the tab itself.
    badge->gameObject()->SetActive(false);
    auto* shortcut = b->gameObject()->AddComponent<TabBar_UpgradePopupButton>();
    shortcut->popupToOpen = popup;
    shortcut->badge = badge->gameObject();
    b->gameObject()->SetActive(true);
}
