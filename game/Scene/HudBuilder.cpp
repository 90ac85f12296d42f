/*
 * Builds the HUD canvas and hands its pieces to the components that drive them. The canvas is
 * switched off first, filled group by group, and switched on at the end. Groups are full-size
 * children registered with the UIManager under a UIType, which other builders can also do through
 * RegisterGroup. Small helpers make the recurring shapes (bars, side buttons, badges), and Build
 * stores the results in fields of Hud and of the button components, whose methods the clicks call.
 * The toast box goes on a canvas of its own, for a ToastMessageUI that must already be in the
 * scene.
 */
#include "game/Scene/HudBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Ads/AdsTimerBar.h"
#include "game/Ads/UpgradeStatAdsButton.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/UIType.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Scene/HudArt.h"
#include "game/UI/Hud/BankModeButton.h"
#include "game/UI/Hud/BankModeUI.h"
#include "game/UI/Hud/ChallengeButton.h"
#include "game/UI/Hud/DailyLoginGiftsButton.h"
#include "game/UI/Hud/FreeGiftsButton.h"
#include "game/UI/Hud/Hud.h"
#include "game/UI/Hud/MissionsButton.h"
#include "game/UI/Hud/SettingsButton.h"
#include "game/UI/UIManager.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "game/Utility/GameDesign.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
// Anchor points as fractions of the parent, with y counting upwards here: 1 is its top edge. An
// offset from kTop therefore needs a negative y to move down into the parent, and one from kRight
// a negative x to move left.
constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};

struct Bar {
    engine::Image* back = nullptr;
    engine::Image* fill = nullptr;
};

// Makes a dark rounded box with a glossy fill inside, 12 smaller both ways: a box of 820 by 76
// gets a fill of 808 by 64, with 6 left round it. The colour tints the fill, and the caller
// decides on the starting amount.
Bar MakeBar(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
            Color color) {
    Bar bar;
    bar.back = UIFactory::Picture(name, parent, anchor, size, pos, Color{0.08f, 0.06f, 0.14f, 0.85f},
                                  UISprites::RoundedBox());
    bar.fill = UIFactory::Picture(name + "Fill", &bar.back->transform(), kCentre, {size.x - 12, size.y - 12},
                                  {}, color, HudArt::Gloss());
    bar.fill->type = engine::Image::Type::filled;
    // Neither part takes raycasts, so a press on a bar can reach what lies behind it.
    bar.fill->raycastTarget = false;
    bar.back->raycastTarget = false;
    return bar;
}

// A red dot with an exclamation mark on the parent's upper right corner. It is returned hidden,
// for the button component that keeps it as its badge.
engine::GameObject* Badge(Transform* parent, Vector2 size) {
    auto* dot = UIFactory::Picture("Badge", parent, {1, 1}, {40, 40}, {-8, -8}, Color{0.95f, 0.15f, 0.2f, 1},
                                   UISprites::Dot());
    dot->raycastTarget = false;
    UIFactory::Label("Mark", &dot->transform(), kCentre, {40, 40}, {}, "!", 34);
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// The stat upgrade button of the advertisement scenes, a wide button where the tab bar is
// (those scenes show none): the summoning power's icon, name, values and cost, and the label
// that counts the presses. The whole button bounces when pressed.
void AdsUpgradeButton(Transform* parent) {
    // Stays null when there is no design config or it lists no pullPower; the button is built all
    // the same. TryGet gives a pointer to the stored entry, hence the extra step to the stat
    // itself.
    PlayerStatDataSO* stat = nullptr;
    if (GameDesignSO* config = GameDesign::Config())
        if (PlayerStatDataSO* const* found = config->playerStats.TryGet(PlayerStatType::pullPower))
            stat = *found;
    engine::Button* b = UIFactory::Button("UpgradeStatAdsButton", parent, kBottom, {900, 190}, {0, 115},
                                          Color::FromBytes(70, 180, 90), "", 30, nullptr);
    GameObject* go = b->gameObject();
    go->SetActive(false);  // set up before it wakes
    Transform* t = &go->transform();
    auto* cell = go->AddComponent<UpgradeStatCell>();
    auto* iconBack = UIFactory::Picture("IconBack", t, kLeft, {150, 150}, {100, 0},
                                        Color::FromBytes(35, 28, 60), UISprites::RoundedBox());
    // The picture takes no raycasts, so it cannot catch a press meant for the button under it.
    iconBack->raycastTarget = false;
    cell->statIconImage =
        UIFactory::Picture("StatIcon", &iconBack->transform(), kCentre, {120, 120}, {}, Color::white());
    cell->statIconImage->preserveAspect = true;
    cell->statIconImage->raycastTarget = false;
    cell->statNameText = UIFactory::Label("StatName", t, {0, 1}, {420, 60}, {410, -50}, "", 42,
                                          Color::white(), engine::TextAnchor::middleLeft);
    cell->statValuesText = UIFactory::Label("StatValues", t, {0, 0}, {420, 56}, {410, 50}, "", 38,
                                            Color{0.85f, 1, 0.85f, 1}, engine::TextAnchor::middleLeft);
    cell->statUpgradeResourceImage =
        UIFactory::Picture("CostIcon", t, {1, 0}, {50, 50}, {-230, 50}, Color::white());
    cell->statUpgradeResourceImage->preserveAspect = true;
    cell->statUpgradeResourceImage->raycastTarget = false;
    cell->statUpgradeCostText = UIFactory::Label("StatCost", t, {1, 0}, {160, 56}, {-115, 50}, "", 40,
                                                 Color::white(), engine::TextAnchor::middleLeft);
    // A second component on the same object: the cell holds the icon, name, values and cost, while
    // this one has the stat and the count label and takes the press.
    auto* ads = go->AddComponent<UpgradeStatAdsButton>();
    ads->stat = stat;
    ads->levelText =
        UIFactory::Label("Level", t, {1, 1}, {250, 60}, {-145, -50}, "", 44, Color{1, 0.9f, 0.4f, 1});
    b->onClick.Subscribe([ads] { ads->UpgradeButton(); });
    go->SetActive(true);
}

// A round side button: a coloured disc with an icon and a caption under it.
engine::Button* SideButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos,
                           HudArt::Icon icon, const std::string& caption, Color color) {
    // Made without a label or click action: the caption is a text of its own, and callers
    // subscribe their handler to the returned button.
    engine::Button* b = UIFactory::Button(name, parent, anchor, {150, 150}, pos, color, "", 30, nullptr);
    auto* pic = UIFactory::Picture("Icon", &b->transform(), kCentre, {96, 96}, {0, 12}, Color::white(),
                                   HudArt::IconSprite(icon));
    pic->raycastTarget = false;
    UIFactory::Label("Caption", &b->transform(), kBottom, {190, 46}, {0, 4}, caption, 34);
    return b;
}
}  // namespace

void HudBuilder::RegisterGroup(UIType uiType, GameObject* root) {
    // The search includes sleeping objects, and it has to: while Build runs, the canvas that
    // carries the UIManager is switched off.
    UIManager* manager = engine::Scene::FindObjectOfType<UIManager>(true);
    // The first root registered for a type stays; a later one is ignored, as is a null root. With
    // no manager in the scene nothing happens, so the HUD has to be built before other builders
    // register their groups.
    if (manager && root && !manager->uiObjects.ContainsKey(uiType)) manager->uiObjects.Add(uiType, root);
}

engine::Canvas* HudBuilder::Build(int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create("HudCanvas", sortingOrder);
    // Asleep until its references are set, also when built outside a scene load.
    canvas->gameObject()->SetActive(false);
    Transform* root = &canvas->transform();
    // Added before the first group, because RegisterGroup looks it up in the scene and would
    // otherwise drop the groups.
    canvas->gameObject()->AddComponent<UIManager>();
    // Gives each group a full-size child of the canvas under its UIType and returns its transform,
    // so positions inside it work as if set on the canvas itself.
    auto group = [&](UIType type, const std::string& name) {
        GameObject* go = UIFactory::Fill(name, root)->gameObject();
        RegisterGroup(type, go);
        return &go->transform();
    };

    // Fever vignette first so it lies under everything else of the HUD.
    auto* vignette = UIFactory::Picture("FeverVignette", root, kCentre, {1125, 2436}, {}, Color::white(),
                                        HudArt::Vignette());
    // The picture covers the whole canvas and would otherwise take presses meant for what lies
    // behind the HUD.
    vignette->raycastTarget = false;
    vignette->gameObject()->SetActive(false);

    auto* hud = canvas->gameObject()->AddComponent<Hud>();
    hud->feverModeVignette = vignette->rectTransform();

    // The object: name, progress bar and percentage under the top bar.
    Transform* hpGroup = group(UIType::hpBar, "HpBarGroup");
    GameObject* hpContainer =
        UIFactory::Box("EnemyHpBar", hpGroup, kTop, {900, 190}, {0, -300})->gameObject();
    hpContainer->AddComponent<engine::CanvasGroup>();
    hud->enemyHpBarContainer = hpContainer;
    hud->enemyNameText =
        UIFactory::Label("EnemyName", &hpContainer->transform(), kTop, {900, 80}, {0, -40}, "", 56);
    Bar hp = MakeBar("EnemyHpBarBack", &hpContainer->transform(), kBottom, {820, 76}, {0, 45},
                     Color::FromBytes(235, 80, 95));
    // The trail has the same 808 by 64 as the fill. Hud's enemyHpBarBack is this trail, not the
    // dark box.
    hud->enemyHpBarBack = UIFactory::Picture("EnemyHpBarTrail", &hp.back->transform(), kCentre, {808, 64}, {},
                                             Color{1, 1, 1, 0.35f});
    hud->enemyHpBarBack->type = engine::Image::Type::filled;
    hud->enemyHpBarBack->SetFillAmount(0);
    // Moved to the first place among the box's children: the fill was created earlier, and later
    // siblings are drawn on top, so the trail would lie over it.
    hud->enemyHpBarBack->transform().SetSiblingIndex(0);
    hud->enemyHpBar = hp.fill;
    hud->enemyHpBar->SetFillAmount(0);
    hud->enemyHpText =
        UIFactory::Label("EnemyHpText", &hp.back->transform(), kCentre, {800, 76}, {}, "0.0%", 40);

    // Stamina and fever above the tab bar.
    Transform* staminaGroup = group(UIType::staminaBar, "StaminaBarGroup");
    GameObject* stamina =
        UIFactory::Box("StaminaBar", staminaGroup, kBottom, {860, 130}, {0, 420})->gameObject();
    hud->staminaBar = stamina;
    auto* bolt = UIFactory::Picture("StaminaIcon", &stamina->transform(), kLeft, {70, 70}, {-10, -20},
                                    Color{1, 0.9f, 0.3f, 1}, HudArt::IconSprite(HudArt::Icon::star));
    bolt->raycastTarget = false;
    UIFactory::Label("StaminaLabel", &stamina->transform(), kTop, {860, 46}, {0, -20}, "STAMINA", 34);
    Bar st = MakeBar("StaminaBarBack", &stamina->transform(), kBottom, {760, 70}, {30, 10},
                     hud->staminaBarNormalColor);
    hud->staminaBarFill = st.fill;
    hud->staminaBarFillText =
        UIFactory::Label("StaminaValue", &st.back->transform(), kCentre, {740, 70}, {}, "", 38);

    Transform* feverGroup = group(UIType::feverBar, "FeverBarGroup");
    GameObject* fever = UIFactory::Box("FeverBar", feverGroup, kBottom, {860, 90}, {0, 560})->gameObject();
    UIFactory::Label("FeverLabel", &fever->transform(), kLeft, {150, 50}, {70, 0}, "FEVER", 34,
                     Color{1, 0.7f, 0.25f, 1});
    Bar fv = MakeBar("FeverBarBack", &fever->transform(), kCentre, {660, 44}, {90, 0},
                     Color::FromBytes(255, 140, 40));
    fv.fill->SetFillAmount(0);
    hud->feverBarFill = fv.fill;

    // Side buttons: challenge and bank on the left, the popups on the right.
    Transform* side = group(UIType::sideButtons, "SideButtons");
    // The component sits on a root above both buttons and gets them as objects, so either can be
    // switched off without putting the component to sleep.
    GameObject* challengeRoot =
        UIFactory::Box("ChallengeButton", side, kLeft, {170, 200}, {100, 420})->gameObject();
    auto* challenge = challengeRoot->AddComponent<ChallengeButton>();
    engine::Button* start = SideButton("StartChallenge", &challengeRoot->transform(), kCentre, {},
                                       HudArt::Icon::sword, "", Color::FromBytes(200, 60, 70));
    start->onClick.Subscribe([challenge] { challenge->StartChallengeButton(); });
    challenge->challengeButton = start->gameObject();
    // Looks up the child by the name that SideButton gives its picture; the two names have to stay
    // the same.
    challenge->buttonIcon = start->transform().Find("Icon")->gameObject()->GetComponent<engine::Image>();
    challenge->buttonText =
        UIFactory::Label("ChallengeText", &start->transform(), kBottom, {200, 84}, {0, -40}, "Challenge", 34);
    challenge->cooldownTimerText = UIFactory::Label("Cooldown", &start->transform(), kBottom, {200, 50},
                                                    {0, -30}, "", 34, Color{1, 0.85f, 0.4f, 1});
    engine::Button* giveUp =
        UIFactory::Button("GiveUpButton", &challengeRoot->transform(), kCentre, {170, 80}, {0, 0},
                          Color::FromBytes(120, 120, 130), "Give up", 34, nullptr);
    giveUp->onClick.Subscribe([challenge] { challenge->GiveUpButton(); });
    challenge->giveUpButton = giveUp->gameObject();

    engine::Button* bankButton = SideButton("BankModeButton", side, kLeft, {100, 180}, HudArt::Icon::bank, "",
                                            Color::FromBytes(60, 60, 80));
    auto* bank = bankButton->gameObject()->AddComponent<BankModeButton>();
    bankButton->onClick.Subscribe([bank] { bank->ActivateBankMode(); });
    Bar bankBar = MakeBar("BankCharge", &bankButton->transform(), kBottom, {150, 42}, {0, -44},
                          Color::FromBytes(255, 215, 70));
    bankBar.fill->SetFillAmount(0);
    bank->bankImageFill = bankBar.fill;
    bank->bankFillText =
        UIFactory::Label("BankPercent", &bankBar.back->transform(), kCentre, {150, 42}, {}, "0%", 34);
    // Comes after the fill and the text are assigned, so the display starts from an empty charge
    // with both in place.
    bank->RefreshCharge(0);

    struct PopupButton {
        const char* name;
        HudArt::Icon icon;
        const char* caption;
        Color color;
        float y;
    };
    // Settings heads the column: it alone stays through a challenge, and lower down it would
    // cover the boss of a boss fight.
    const PopupButton right[] = {
        {"MissionsButton", HudArt::Icon::scroll, "Missions", Color::FromBytes(70, 120, 200), 280},
        {"FreeGiftsButton", HudArt::Icon::gift, "Gifts", Color::FromBytes(200, 90, 150), 80},
        {"DailyLoginGiftsButton", HudArt::Icon::calendar, "Daily", Color::FromBytes(80, 160, 110), -120},
        {"SettingsButton", HudArt::Icon::gear, "Settings", Color::FromBytes(100, 100, 120), 480},
    };
    // The list order is not the order on screen, which y decides: 480, 280, 80, -120. Steps of 200
    // with buttons 150 high leave gaps of 50.
    for (const PopupButton& p : right) {
        engine::Button* b = SideButton(p.name, side, kRight, {-100, p.y}, p.icon, p.caption, p.color);
        GameObject* go = b->gameObject();
        // As a std::string the name is compared by its text; comparing the plain char pointers
        // would compare addresses.
        const std::string name = p.name;
        if (name == "MissionsButton") {
            auto* c = go->AddComponent<MissionsButton>();
            c->badge = Badge(&b->transform(), {});
            // Captured by value, since the variable c ends with this branch while the handler
            // stays.
            b->onClick.Subscribe([c] { c->OpenPopupButton(); });
        } else if (name == "FreeGiftsButton") {
            auto* c = go->AddComponent<FreeGiftsButton>();
            b->onClick.Subscribe([c] { c->OpenPopupButton(); });
        } else if (name == "DailyLoginGiftsButton") {
            auto* c = go->AddComponent<DailyLoginGiftsButton>();
            c->badge = Badge(&b->transform(), {});
            b->onClick.Subscribe([c] { c->OpenPopupButton(); });
        } else {
            // Takes whatever no branch above has matched, so a new row in the list needs a branch
            // of its own to get its own component.
            auto* c = go->AddComponent<SettingsButton>();
            b->onClick.Subscribe([c] { c->OpenPopupButton(); });
        }
    }

    // The bank-mode timer, where the challenge timer would be.
    GameObject* bankHud = UIFactory::Box("BankModeHud", root, kTop, {900, 110}, {0, -520})->gameObject();
    auto* bankUi = canvas->gameObject()->AddComponent<BankModeUI>();
    bankUi->challengeHud = bankHud;
    UIFactory::Label("BankModeLabel", &bankHud->transform(), kTop, {900, 50}, {0, -20}, "BANK MODE", 38,
                     Color{1, 0.85f, 0.3f, 1});
    Bar bankTimer = MakeBar("BankTimerBar", &bankHud->transform(), kBottom, {800, 44}, {0, 15},
                            Color::FromBytes(255, 205, 60));
    bankUi->fillBarImage = bankTimer.fill;

    // Texts meant for recorded videos of play.
    Transform* videoText = group(UIType::videoText, "VideoText");
    UIFactory::Label("VideoText", videoText, kCentre, {700, 90}, {0, 140}, "Hold to summon!", 64,
                     Color{1, 1, 0.8f, 1});
    Transform* videoBar = group(UIType::videoTextBar, "VideoTextBar");
    auto* strip = UIFactory::Picture("VideoTextBar", videoBar, kCentre, {1125, 110}, {0, 650},
                                     Color{0.1f, 0.05f, 0.25f, 0.7f});
    strip->raycastTarget = false;
    UIFactory::Label("VideoTextBarText", &strip->transform(), kCentre, {1100, 110}, {}, "Summon them all!",
                     54, Color{1, 0.85f, 0.35f, 1});

    // The countdown of the advertisement scenes, between the stamina bar and the tab bar.
    Transform* adsTimer = group(UIType::adsTimerBar, "AdsTimerBarGroup");
    // A dark box holding a clock picture and the countdown, with the text moved 36 to the right to
    // make room for the clock. The AdsTimerBar component sits on the box itself, so it sleeps
    // whenever the box does.
    auto* pill = UIFactory::Picture("AdsTimerBar", adsTimer, kBottom, {320, 72}, {0, 278},
                                    Color{0.08f, 0.06f, 0.14f, 0.85f}, UISprites::RoundedBox());
    pill->raycastTarget = false;
    auto* watch = UIFactory::Picture("Clock", &pill->transform(), kLeft, {64, 64}, {52, 0}, Color::white(),
                                     HudArt::IconSprite(HudArt::Icon::clock));
    watch->raycastTarget = false;
    auto* countdown = pill->gameObject()->AddComponent<AdsTimerBar>();
    countdown->timerText =
        UIFactory::Label("AdsTimerText", &pill->transform(), kCentre, {200, 72}, {36, 0}, "00:15", 44);
    // In the same group as the countdown, so the two appear and disappear together.
    AdsUpgradeButton(adsTimer);

    // The toast box drops from the top edge over everything.
    engine::Canvas* toastCanvas = engine::Canvas::Create("ToastCanvas", 95);
    // The ToastMessageUI is made with the other managers; here it gets its box, text and colours.
    // If there is none, the toast canvas stays empty.
    if (ToastMessageUI* toast = engine::Scene::FindObjectOfType<ToastMessageUI>(true)) {
        auto* box = UIFactory::Picture("ToastMessage", &toastCanvas->transform(), kTop, {900, 110}, {0, 0},
                                       Color::white(), UISprites::RoundedBox());
        box->raycastTarget = false;
        // With the pivot on the bottom edge and the anchor at the top of the canvas, offset 0 puts
        // the box just above the visible area, from where it can be moved down.
        box->rectTransform()->pivot = {0.5f, 0};
        toast->toastMessage = box->rectTransform();
        toast->toastMessageText =
            UIFactory::Label("ToastText", &box->transform(), kCentre, {860, 100}, {}, "", 42);
        toast->toastMessageColorConfig.Add(ToastMessageUI::Type::success, Color::FromBytes(60, 170, 90));
        toast->toastMessageColorConfig.Add(ToastMessageUI::Type::error, Color::FromBytes(200, 50, 60));
        toast->toastMessageColorConfig.Add(ToastMessageUI::Type::warning, Color::FromBytes(225, 150, 40));
    }
    canvas->gameObject()->SetActive(true);
    return canvas;
}
