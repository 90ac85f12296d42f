#include "game/Scene/PopupsBuilder.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/GameDesignSO.h"
#include "game/Scene/UIFactory.h"
#include "game/Scene/UISprites.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsPopup.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsPopup.h"
#include "game/UI/Hud/DailyLoginGiftsButton.h"
#include "game/UI/Hud/FreeGiftsButton.h"
#include "game/UI/Hud/MissionsButton.h"
#include "game/UI/Hud/SettingsButton.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"
#include "game/UI/ObjectsPopup/ObjectCell.h"
#include "game/UI/ObjectsPopup/ObjectsPopup.h"
#include "game/UI/ObjectsPopup/ObjectsSection.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/UI/RandomBoxPopup/RandomBoxPrizeCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxSection.h"
#include "game/UI/RewardCell.h"
#include "game/UI/Settings/SettingsCell.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/UI/TabBar/TabBar_EquippablesPopupButton.h"
#include "game/UI/TabBar/TabBar_ObjectsPopupButton.h"
#include "game/UI/TabBar/TabBar_RandomBoxPopupButton.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/UI/TeamPopup/EquippableSection.h"
#include "game/UI/TeamPopup/EquippableSectionButton.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/Utility/GameDesign.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

namespace {
const Color kWindow = Color::FromBytes(46, 38, 82);
const Color kCard = Color::FromBytes(72, 62, 120);
const Color kGreen = Color::FromBytes(70, 190, 90);
const Color kBlue = Color::FromBytes(60, 130, 230);
const Color kOrange = Color::FromBytes(240, 150, 40);
const Color kGrey = Color::FromBytes(110, 110, 120);
const Color kGold = Color::FromBytes(255, 215, 90);
constexpr float kWindowWidth = 1040;
constexpr float kListWidth = 960;

struct Shell {
    GameObject* root = nullptr;
    RectTransform* window = nullptr;
    Transform* body = nullptr;
};

// A dimmed full-screen root with a titled window, a close button and a body area. The root
// starts inactive so every component below is set up before it wakes.
Shell MakeShell(Transform* parent, const std::string& name, const std::string& title, Vector2 size,
                std::function<void()> onClose) {
    Shell s;
    RectTransform* root = UIFactory::Fill(name, parent);
    s.root = root->gameObject();
    s.root->SetActive(false);
    UIFactory::AddImage(root, Color{0, 0, 0, 0.55f});
    s.window = UIFactory::Box("Window", &root->transform(), {0.5f, 0.5f}, size, {0, -60});
    UIFactory::AddImage(s.window, kWindow, UISprites::RoundedBox());
    UIFactory::Picture("TitleBar", &s.window->transform(), {0.5f, 1}, {size.x - 40, 110}, {0, -75}, kCard,
                       UISprites::RoundedBox());
    UIFactory::Label("Title", &s.window->transform(), {0.5f, 1}, {size.x - 200, 110}, {0, -75}, title, 60,
                     kGold);
    UIFactory::Button("CloseButton", &s.window->transform(), {1, 1}, {96, 96}, {-70, -75},
                      Color::FromBytes(220, 70, 70), "X", 52, std::move(onClose));
    s.body = &UIFactory::Fill("Body", &s.window->transform(), 30, 30, 30, 160)->transform();
    return s;
}

// A vertical scroll view over `parent`; returns the content box that grows with its rows.
RectTransform* ScrollList(Transform* parent, float spacing, bool grid = false) {
    RectTransform* view = UIFactory::Fill("Scroll", parent);
    UIFactory::AddImage(view, Color{0, 0, 0, 0.2f}, UISprites::RoundedBox());
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = UIFactory::Box("Content", &view->transform(), {0.5f, 1}, {kListWidth, 100});
    content->pivot = {0.5f, 1};
    if (grid) {
        auto* layout = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
        layout->spacing = {spacing, spacing};
        layout->childAlignment = TextAnchor::upperCenter;
        layout->padding = {0, 0, 20, 20};
    } else {
        auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = spacing;
        layout->childAlignment = TextAnchor::upperCenter;
        layout->padding = {0, 0, 20, 20};
    }
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::preferredSize;
    scroll->content = content;
    return content;
}

GameObject* CardRoot(const std::string& name, Transform* parent, Vector2 size, Color color = kCard) {
    RectTransform* box = UIFactory::Box(name, parent, {0.5f, 1}, size);
    GameObject* go = box->gameObject();
    go->SetActive(false);
    UIFactory::AddImage(box, color, UISprites::RoundedBox());
    return go;
}

// Icon and amount side by side.
RewardCell* MakeRewardCell(Transform* parent, Vector2 anchor, Vector2 position, int fontSize = 40) {
    RectTransform* box = UIFactory::Box("RewardCell", parent, anchor, {240, 70}, position);
    engine::Image* icon =
        UIFactory::Picture("Icon", &box->transform(), {0, 0.5f}, {64, 64}, {36, 0}, Color::white());
    icon->gameObject()->AddComponent<engine::LayoutElement>();
    Text* amount = UIFactory::Label("Amount", &box->transform(), {0, 0.5f}, {170, 70}, {160, 0}, "0",
                                    fontSize, Color::white(), TextAnchor::middleLeft);
    auto* cell = box->gameObject()->AddComponent<RewardCell>();
    cell->icon = icon;
    cell->amountText = amount;
    return cell;
}

// ---- equippables ----

GameObject* EquippableCard(Transform* parent) {
    GameObject* go = CardRoot("EquippableCell", parent, {300, 530});
    Transform* t = &go->transform();
    auto* cell = go->AddComponent<EquippableCell>();
    cell->frame = go->GetComponent<engine::Image>();
    UIFactory::Picture("IconBack", t, {0.5f, 1}, {240, 200}, {0, -130}, Color{0, 0, 0, 0.3f},
                       UISprites::RoundedBox());
    cell->icon = UIFactory::Picture("Icon", t, {0.5f, 1}, {180, 180}, {0, -130}, Color::white());
    cell->nameText = UIFactory::Label("Name", t, {0.5f, 1}, {240, 120}, {0, -130}, "?", 110);
    cell->gradeText = UIFactory::Label("Grade", t, {0.5f, 1}, {280, 44}, {0, -26}, "", 34);
    cell->amountText = UIFactory::Label("Amount", t, {1, 1}, {90, 44}, {-56, -70}, "x0", 34, Color::white(),
                                        TextAnchor::middleRight);
    // The stat names take the card's width under the picture; the multiplier sits on its corner.
    cell->statsMultiplierText =
        UIFactory::Label("Stats", t, {0.5f, 0}, {284, 200}, {0, 192}, "", 33, Color::white());
    cell->statsMultiplierValueText = UIFactory::Label("StatsValue", t, {0.5f, 1}, {120, 44}, {54, -206}, "",
                                                      36, kGold, TextAnchor::middleRight);
    engine::Button* equip = UIFactory::Button("EquipButton", t, {0.5f, 0}, {136, 70}, {-70, 50}, kGreen,
                                              "EQUIP", 33, [cell] { cell->EquipButton(); });
    cell->equipButton = equip->GetComponent<engine::Image>();
    cell->equippedButton = UIFactory::Picture("EquippedButton", t, {0.5f, 0}, {136, 70}, {-70, 50}, kGrey,
                                              UISprites::RoundedBox())
                               ->gameObject();
    UIFactory::Label("Caption", &cell->equippedButton->transform(), {0.5f, 0.5f}, {136, 70}, {}, "IN USE",
                     33);
    engine::Button* combine = UIFactory::Button("CombineButton", t, {0.5f, 0}, {136, 70}, {70, 50}, kOrange,
                                                "", 26, [cell] { cell->CombineButton(); });
    cell->combineButton = combine->GetComponent<engine::Image>();
    cell->combineButtonAmountText =
        UIFactory::Label("Caption", &combine->transform(), {0.5f, 0.5f}, {136, 70}, {}, "0/5", 34);
    return go;
}

void BuildEquippables(Transform* canvas) {
    Shell s = MakeShell(canvas, "EquippablesPopup", "EQUIPMENT", {kWindowWidth, 1900}, nullptr);
    GameObject* root = s.root;
    auto* popup = root->AddComponent<EquippablesPopup>();
    root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;

    RectTransform* buttons = UIFactory::Box("SectionButtons", s.body, {0.5f, 1}, {kListWidth, 110}, {0, -55});
    popup->sectionsButtonsParent = &buttons->transform();
    const struct {
        EquippableDataSO::EquippableCategory category;
        const char* caption;
    } kinds[] = {{EquippableDataSO::EquippableCategory::fishingRod, "BEAM"},
                 {EquippableDataSO::EquippableCategory::costume, "COSTUME"},
                 {EquippableDataSO::EquippableCategory::relic, "RELIC"}};
    float x = -320;
    for (const auto& kind : kinds) {
        engine::Button* b =
            UIFactory::Button(std::string("Section_") + kind.caption, &buttons->transform(), {0.5f, 0.5f},
                              {300, 100}, {x, 0}, kGrey, kind.caption, 38, nullptr);
        auto* sb = b->gameObject()->AddComponent<EquippableSectionButton>();
        sb->equippableCategory = kind.category;
        sb->buttonSelectedColor = kBlue;
        // The popup may select a tab before the tab itself wakes.
        sb->buttonUnselectedColor = kGrey;
        sb->badge = UIFactory::Picture("Badge", &b->transform(), {1, 1}, {36, 36}, {-10, -10},
                                       Color::FromBytes(240, 50, 50), UISprites::Dot())
                        ->gameObject();
        x += 320;

        RectTransform* sectionBox =
            UIFactory::Fill(std::string("Section_") + kind.caption, s.body, 0, 0, 0, 130);
        auto* section = sectionBox->gameObject()->AddComponent<EquippableSection>();
        section->category = kind.category;
        RectTransform* content = ScrollList(&sectionBox->transform(), 30, true);
        auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
        grid->cellSize = {300, 530};
        grid->constraint = engine::GridLayoutGroup::Constraint::fixedColumnCount;
        grid->constraintCount = 3;
        section->cellPrefab = UIFactory::Template(&content->transform(), &EquippableCard);
        popup->sections.Add(kind.category, sectionBox->gameObject());
    }
    root->SetActive(true);
}

// ---- objects ----

GameObject* ObjectCard(Transform* parent) {
    GameObject* go = CardRoot("ObjectCell", parent, {kListWidth, 240});
    Transform* t = &go->transform();
    auto* cell = go->AddComponent<ObjectCell>();
    cell->cellBackground = go->GetComponent<engine::Image>();
    RectTransform* container = UIFactory::Box("IconContainer", t, {0, 0.5f}, {200, 200}, {120, 0});
    UIFactory::AddImage(container, Color{0, 0, 0, 0.3f}, UISprites::RoundedBox());
    cell->iconContainer = container->gameObject();
    cell->icon =
        UIFactory::Picture("Icon", &container->transform(), {0.5f, 0.5f}, {180, 180}, {}, Color::white());
    cell->lockedIcon =
        UIFactory::Picture("Lock", t, {0, 0.5f}, {150, 150}, {120, 0}, Color::white(), UISprites::Lock())
            ->gameObject();
    UIFactory::Label("LockedName", cell->lockedIcon->transform().parent(), {0.5f, 0.5f}, {200, 120}, {0, 0},
                     "", 40);
    cell->nameText = UIFactory::Label("Name", t, {0, 1}, {420, 70}, {460, -50}, "?", 44, Color::white(),
                                      TextAnchor::middleLeft);
    RectTransform* rewards = UIFactory::Box("Rewards", t, {0, 0}, {460, 90}, {470, 70});
    auto* row = rewards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::middleLeft;
    cell->rewardCellPrefab = UIFactory::Template(&rewards->transform(), [](Transform* p) {
        return MakeRewardCell(p, {0, 0.5f}, {})->gameObject();
    });
    engine::Button* select = UIFactory::Button("SelectButton", t, {1, 0.5f}, {230, 90}, {-145, 0}, kGreen,
                                               "SELECT", 34, [cell] { cell->SelectButton(); });
    cell->selectButton = select->gameObject();
    cell->selectedButton = UIFactory::Picture("SelectedButton", t, {1, 0.5f}, {230, 90}, {-145, 0}, kGrey,
                                              UISprites::RoundedBox())
                               ->gameObject();
    UIFactory::Label("Caption", &cell->selectedButton->transform(), {0.5f, 0.5f}, {230, 90}, {}, "SELECTED",
                     34);
    return go;
}

void BuildObjects(Transform* canvas) {
    Shell s = MakeShell(canvas, "ObjectsPopup", "OBJECTS", {kWindowWidth, 1900}, nullptr);
    auto* popup = s.root->AddComponent<ObjectsPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    RectTransform* content = ScrollList(s.body, 20);
    auto* section = content->gameObject()->AddComponent<ObjectsSection>();
    section->cellPrefab = UIFactory::Template(&content->transform(), &ObjectCard);
    popup->sections.push_back(section);
    s.root->SetActive(true);
}

// ---- random boxes ----

GameObject* OpenBoxCell(Transform* parent) {
    RectTransform* box = UIFactory::Box("OpenRandomBoxCell", parent, {0.5f, 0.5f}, {270, 260});
    GameObject* go = box->gameObject();
    go->SetActive(false);
    auto* cell = go->AddComponent<OpenRandomBoxCell>();
    cell->frame = UIFactory::AddImage(box, kCard, UISprites::RoundedBox());
    Transform* t = &go->transform();
    cell->openText = UIFactory::Label("OpenText", t, {0.5f, 1}, {250, 70}, {0, -50}, "Open x1", 40);
    engine::Button* buy = UIFactory::Button("BuyButton", t, {0.5f, 0}, {230, 110}, {0, 80}, kBlue, "", 30,
                                            [cell] { cell->OpenBoxButton(); });
    cell->buyButton = buy->gameObject();
    cell->rewardCell = MakeRewardCell(&buy->transform(), {0.5f, 0.5f}, {10, 0}, 38);
    RectTransform* cover = UIFactory::Box("BuyButtonDisabled", &buy->transform(), {0.5f, 0.5f}, {230, 110});
    UIFactory::AddImage(cover, Color{0.2f, 0.2f, 0.2f, 0.55f}, UISprites::RoundedBox());
    cell->buyButtonDisabled = cover->gameObject();
    cover->transform().SetSiblingIndex(0);
    return go;
}

GameObject* BoxSection(Transform* parent) {
    GameObject* go = CardRoot("RandomBoxSection", parent, {kListWidth, 560});
    Transform* t = &go->transform();
    auto* section = go->AddComponent<RandomBoxSection>();
    section->sectionBackground1 = go->GetComponent<engine::Image>();
    section->sectionBackground2 = UIFactory::Picture("Background2", t, {0.5f, 0.5f}, {kListWidth - 30, 530},
                                                     {}, Color::white(), UISprites::RoundedBox());
    section->sectionNameBackground = UIFactory::Picture("NameBackground", t, {0.5f, 1}, {600, 90}, {0, -60},
                                                        Color::white(), UISprites::RoundedBox());
    section->sectionNameText = UIFactory::Label("Name", t, {0.5f, 1}, {600, 90}, {0, -60}, "", 48);
    section->sectionIcon = UIFactory::Picture("Icon", t, {0.5f, 1}, {150, 150}, {0, -190}, Color::white());
    RectTransform* options = UIFactory::Box("Options", t, {0.5f, 0}, {kListWidth - 60, 270}, {0, 150});
    auto* row = options->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childAlignment = TextAnchor::middleCenter;
    GameObject* cell = UIFactory::Template(&options->transform(), &OpenBoxCell);
    section->openBoxCell = cell->GetComponent<OpenRandomBoxCell>();
    return go;
}

GameObject* PrizeCard(Transform* parent) {
    RectTransform* box = UIFactory::Box("RandomBoxPrizeCell", parent, {0.5f, 0.5f}, {150, 150});
    GameObject* go = box->gameObject();
    go->SetActive(false);
    auto* cell = go->AddComponent<RandomBoxPrizeCell>();
    cell->frame = UIFactory::AddImage(box, kCard, UISprites::RoundedBox());
    // Children stretch over the card so they follow the grid's card size.
    RectTransform* picture = UIFactory::Fill("Picture", &go->transform(), 12, 12, 12, 12);
    cell->objectImage = UIFactory::AddImage(picture, Color::white());
    RectTransform* mark = UIFactory::Fill("QuestionMark", &go->transform());
    auto* markText = mark->gameObject()->AddComponent<Text>();
    markText->text = "?";
    markText->fontSize = 100;
    markText->bold = true;
    markText->outline = true;
    markText->color = kGold;
    cell->questionMark = &mark->transform();
    RectTransform* grade = UIFactory::Box("Grade", &go->transform(), {0.5f, 0}, {480, 80}, {0, 30});
    cell->gradeText = grade->gameObject()->AddComponent<Text>();
    cell->gradeText->fontSize = 64;
    cell->gradeText->bold = true;
    cell->gradeText->outline = true;
    return go;
}

void BuildRandomBoxes(Transform* canvas) {
    Shell s = MakeShell(canvas, "RandomBoxPopup", "SHOP", {kWindowWidth, 1900}, nullptr);
    auto* popup = s.root->AddComponent<RandomBoxPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    RectTransform* content = ScrollList(s.body, 30);
    popup->boxSectionPrefab = UIFactory::Template(&content->transform(), &BoxSection);

    RectTransform* overlay = UIFactory::Fill("RandomBoxOpening", &s.root->transform());
    UIFactory::AddImage(overlay, Color{0.05f, 0.03f, 0.1f, 0.92f});
    GameObject* overlayObject = overlay->gameObject();
    auto* opening = overlayObject->AddComponent<RandomBoxOpening>();
    Transform* o = &overlayObject->transform();
    UIFactory::Label("Title", o, {0.5f, 1}, {900, 120}, {0, -300}, "YOU GOT", 80, kGold);
    RectTransform* grid = UIFactory::Box("Grid", o, {0.5f, 0.5f}, {1060, 1200}, {0, 60});
    opening->gridLayoutGroup = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    opening->gridLayoutGroup->spacing = {20, 20};
    opening->gridLayoutGroup->childAlignment = TextAnchor::middleCenter;
    opening->prizeCellPrefab = UIFactory::Template(&grid->transform(), &PrizeCard);
    auto* levelBack = UIFactory::Picture("LevelBar", o, {0.5f, 0}, {700, 50}, {0, 520}, Color{0, 0, 0, 0.6f},
                                         UISprites::RoundedBox());
    opening->randomBoxLevelFill =
        UIFactory::Picture("LevelFill", &levelBack->transform(), {0.5f, 0.5f}, {690, 40}, {}, kBlue);
    opening->randomBoxLevelFill->type = engine::Image::Type::filled;
    opening->randomBoxCurrentLevel =
        UIFactory::Label("CurrentLevel", o, {0.5f, 0}, {160, 60}, {-450, 520}, "Lv.0", 40);
    opening->randomBoxNextLevel =
        UIFactory::Label("NextLevel", o, {0.5f, 0}, {160, 60}, {450, 520}, "Lv.1", 40);
    opening->okButton =
        UIFactory::Button("OkButton", o, {0.5f, 0}, {360, 130}, {0, 330}, kGreen, "OK", 56, [opening] {
            opening->OkButton();
        })->gameObject();
    popup->randomBoxOpening = opening;
    s.root->SetActive(true);
}

// ---- missions ----

GameObject* MissionCard(Transform* parent) {
    GameObject* go = CardRoot("MissionCell", parent, {kListWidth, 200});
    Transform* t = &go->transform();
    auto* cell = go->AddComponent<MissionCell>();
    cell->titleText = UIFactory::Label("Title", t, {0, 1}, {560, 70}, {320, -55}, "", 42, Color::white(),
                                       TextAnchor::middleLeft);
    cell->subtitleText =
        UIFactory::Label("Subtitle", t, {0, 0}, {560, 60}, {320, 55}, "", 36, kGold, TextAnchor::middleLeft);
    engine::Button* claim = UIFactory::Button("ClaimButton", t, {1, 0.5f}, {300, 140}, {-175, 0}, kGreen, "",
                                              30, [cell] { cell->ClaimRewardButton(); });
    cell->claimButton = claim->GetComponent<engine::Image>();
    cell->rewardCell = MakeRewardCell(&claim->transform(), {0.5f, 0.5f}, {10, 0}, 40);
    return go;
}

void BuildMissions(Transform* canvas) {
    Shell s = MakeShell(canvas, "MissionsPopup", "MISSIONS", {kWindowWidth, 1700}, nullptr);
    auto* popup = s.root->AddComponent<MissionsPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    RectTransform* content = ScrollList(s.body, 20);
    popup->missionCellPrefab = UIFactory::Template(&content->transform(), &MissionCard);
    s.root->SetActive(true);
}

// ---- free gifts ----

GameObject* GiftCard(Transform* parent) {
    GameObject* go = CardRoot("FreeGiftsCell", parent, {kListWidth, 260});
    Transform* t = &go->transform();
    auto* cell = go->AddComponent<FreeGiftsCell>();
    cell->giftIconImage = UIFactory::Picture("Icon", t, {0, 0.5f}, {128, 128}, {110, 0}, Color::white());
    cell->titleText = UIFactory::Label("Title", t, {0, 1}, {440, 70}, {420, -60}, "", 42, Color::white(),
                                       TextAnchor::middleLeft);
    cell->subtitleText =
        UIFactory::Label("Subtitle", t, {0, 0}, {490, 120}, {425, 78}, "", 34, kGold, TextAnchor::middleLeft);
    cell->watchAdsButton =
        UIFactory::Button("WatchAdsButton", t, {1, 0.5f}, {240, 120}, {-150, 0}, kGreen, "FREE", 40, [cell] {
            cell->WatchAdsButton();
        })->gameObject();
    cell->timerButton =
        UIFactory::Picture("TimerButton", t, {1, 0.5f}, {240, 120}, {-150, 0}, kGrey, UISprites::RoundedBox())
            ->gameObject();
    cell->timerText =
        UIFactory::Label("Timer", &cell->timerButton->transform(), {0.5f, 0.5f}, {240, 120}, {}, "0:00", 44);
    cell->timerButton->SetActive(false);
    return go;
}

void BuildFreeGifts(Transform* canvas) {
    Shell s = MakeShell(canvas, "FreeGiftsPopup", "FREE GIFTS", {kWindowWidth, 1300}, nullptr);
    auto* popup = s.root->AddComponent<FreeGiftsPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    RectTransform* content = ScrollList(s.body, 20);
    popup->freeGiftsCellPrefab = UIFactory::Template(&content->transform(), &GiftCard);
    s.root->SetActive(true);
}

// ---- daily login ----

std::function<GameObject*(Transform*)> DayCell(DailyLoginGiftsCell::State state, bool last) {
    return [state, last](Transform* parent) {
        const Color color = state == DailyLoginGiftsCell::State::claimed   ? kGrey
                            : state == DailyLoginGiftsCell::State::toClaim ? kGreen
                                                                           : kCard;
        RectTransform* box = UIFactory::Box(last ? "LastDayCell" : "DayCell", parent, {0.5f, 0.5f},
                                            last ? Vector2{920, 260} : Vector2{280, 300});
        GameObject* go = box->gameObject();
        go->SetActive(false);
        UIFactory::AddImage(box, color, UISprites::RoundedBox());
        Transform* t = &go->transform();
        auto* cell = go->AddComponent<DailyLoginGiftsCell>();
        cell->dayText = UIFactory::Label("Day", t, {0.5f, 1}, {260, 60}, {0, -40}, "DAY 1", 40);
        cell->iconImage = UIFactory::Picture("Icon", t, {0.5f, 0.5f}, {128, 128}, {0, -5}, Color::white());
        cell->amountText = UIFactory::Label("Amount", t, {0.5f, 0}, {260, 60}, {0, 40}, "x0", 40, kGold);
        if (state == DailyLoginGiftsCell::State::claimed)
            // On the prize's corner, clear of the day's title.
            UIFactory::Picture("Tick", t, {0.5f, 0.5f}, {80, 80}, {70, -50}, Color::white(),
                               UISprites::Tick());
        if (state == DailyLoginGiftsCell::State::locked)
            UIFactory::Picture("Lock", t, {1, 1}, {60, 60}, {-40, -40}, Color::white(), UISprites::Lock());
        return go;
    };
}

void BuildDailyLogin(Transform* canvas) {
    Shell s = MakeShell(canvas, "DailyLoginGiftsPopup", "DAILY GIFTS", {kWindowWidth, 1820}, nullptr);
    auto* popup = s.root->AddComponent<DailyLoginGiftsPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    RectTransform* days = UIFactory::Box("Days", s.body, {0.5f, 1}, {kListWidth, 1300}, {0, -650});
    auto* grid = days->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {290, 300};
    grid->spacing = {25, 25};
    grid->constraint = engine::GridLayoutGroup::Constraint::fixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::upperCenter;
    RectTransform* lastDay = UIFactory::Box("LastDay", s.body, {0.5f, 0}, {kListWidth, 280}, {0, 150});
    for (auto state : {DailyLoginGiftsCell::State::claimed, DailyLoginGiftsCell::State::toClaim,
                       DailyLoginGiftsCell::State::locked}) {
        popup->cellsPrefabs.Add(state, UIFactory::Template(&days->transform(), DayCell(state, false)));
        popup->lastCellPrefabs.Add(state, UIFactory::Template(&lastDay->transform(), DayCell(state, true)));
    }
    s.root->SetActive(true);
}

// ---- settings ----

void BuildSettings(Transform* canvas) {
    Shell s = MakeShell(canvas, "SettingsPopup", "SETTINGS", {kWindowWidth, 1000}, nullptr);
    auto* popup = s.root->AddComponent<SettingsPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    const struct {
        GameSettings::SettingsType type;
        const char* caption;
    } rows[] = {{GameSettings::SettingsType::music, "MUSIC"},
                {GameSettings::SettingsType::sfx, "SOUND"},
                {GameSettings::SettingsType::haptics, "VIBRATION"},
                {GameSettings::SettingsType::notification, "NOTIFICATIONS"}};
    float y = -90;
    for (const auto& row : rows) {
        RectTransform* line = UIFactory::Box(std::string("Setting_") + row.caption, s.body, {0.5f, 1},
                                             {kListWidth, 150}, {0, y});
        UIFactory::AddImage(line, kCard, UISprites::RoundedBox());
        UIFactory::Label("Caption", &line->transform(), {0, 0.5f}, {600, 100}, {340, 0}, row.caption, 48,
                         Color::white(), TextAnchor::middleLeft);
        auto* cell = line->gameObject()->AddComponent<SettingsCell>();
        cell->settingsType = row.type;
        engine::Button* toggle =
            UIFactory::Button("Toggle", &line->transform(), {1, 0.5f}, {110, 110}, {-100, 0}, Color::white(),
                              "", 10, [cell] { cell->SettingsButton(); });
        cell->toggleCheck = UIFactory::Picture("Check", &toggle->transform(), {0.5f, 0.5f}, {90, 90}, {},
                                               Color::white(), UISprites::Tick())
                                ->gameObject();
        y -= 180;
    }
    s.root->SetActive(true);
}

template <class T>
GameObject* FindOf() {
    T* c = engine::Scene::FindObjectOfType<T>(true);
    return c ? c->gameObject() : nullptr;
}
}  // namespace

const std::vector<std::string>& PopupsBuilder::ScreenNames() {
    static const std::vector<std::string> names{"equippables", "objects",         "randomBox", "missions",
                                                "freeGifts",   "dailyLoginGifts", "settings"};
    return names;
}

engine::Canvas* PopupsBuilder::Build(int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create("PopupsCanvas", sortingOrder);
    Transform* t = &canvas->transform();
    BuildEquippables(t);
    BuildObjects(t);
    BuildRandomBoxes(t);
    BuildMissions(t);
    BuildFreeGifts(t);
    BuildDailyLogin(t);
    BuildSettings(t);
    WireButtons();
    return canvas;
}

GameObject* PopupsBuilder::Find(const std::string& name) {
    if (name == "equippables") return FindOf<EquippablesPopup>();
    if (name == "objects") return FindOf<ObjectsPopup>();
    if (name == "randomBox") return FindOf<RandomBoxPopup>();
    if (name == "missions") return FindOf<MissionsPopup>();
    if (name == "freeGifts") return FindOf<FreeGiftsPopup>();
    if (name == "dailyLoginGifts") return FindOf<DailyLoginGiftsPopup>();
    if (name == "settings") return FindOf<SettingsPopup>();
    return nullptr;
}

void PopupsBuilder::WireButtons() {
    auto fill = [](GameObject*& slot, const char* name) {
        if (!slot) slot = Find(name);
    };
    for (auto* b : engine::Scene::FindObjectsOfType<TabBar_EquippablesPopupButton>(true))
        fill(b->popupToOpen, "equippables");
    for (auto* b : engine::Scene::FindObjectsOfType<TabBar_ObjectsPopupButton>(true))
        fill(b->popupToOpen, "objects");
    for (auto* b : engine::Scene::FindObjectsOfType<TabBar_RandomBoxPopupButton>(true))
        fill(b->popupToOpen, "randomBox");
    for (auto* b : engine::Scene::FindObjectsOfType<MissionsButton>(true)) fill(b->missionPopup, "missions");
    for (auto* b : engine::Scene::FindObjectsOfType<FreeGiftsButton>(true))
        fill(b->freeGiftsPopup, "freeGifts");
    for (auto* b : engine::Scene::FindObjectsOfType<DailyLoginGiftsButton>(true))
        fill(b->dailyLoginGiftsPopup, "dailyLoginGifts");
    for (auto* b : engine::Scene::FindObjectsOfType<SettingsButton>(true)) fill(b->settingsPopup, "settings");
}
