/*
 * Builds the game's scene with its shipped design data, works its menus as a player would and
 * checks what they show: pictures, texts, sizes and positions. A test builds the scene, brings a
 * popup or a fight up through the managers or a button, runs frames so that it can settle, and
 * then reads the live UI objects. The managers, the save record and the texture library are shared
 * by the process, so the fixture clears the library around each test, and references into a scene
 * hold only until it is reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ChallengeManager.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Kit/UIFactory.h"
#include "game/MatchManager.h"
#include "game/Player/PlayerController.h"
#include "game/Scene/GameScene.h"
#include "game/Scene/PopupsBuilder.h"
#include "game/Scene/TutorialBuilder.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialUI_Base.h"
#include "game/UI/ChallengeUI.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"
#include "game/UI/Hud/ChallengeButton.h"
#include "game/UI/ObjectsPopup/ObjectCell.h"
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"
#include "game/UI/PlayerStatsPopup/PlayerStatsPopup.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

namespace {

// Steps of a fixed sixtieth of a second keep the waits independent of the machine: 30 frames are
// half a second of play, 120 are two.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Scene::Frame(1.0f / 60);
}

// Hands the click straight to the button's own handler, with no pointer position involved. A
// failed ASSERT here leaves only this helper, so the calling test runs on with the failure
// recorded.
void Click(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << go->name;
    engine::PointerEventData click;
    button->OnPointerClick(click);
}

// Looks only at objects that carry a Button and are active, and gives the first match. With none
// it gives null, which Click reports as a failure.
engine::GameObject* ActiveNamed(const std::string& name) {
    for (auto* button : engine::Scene::FindObjectsOfType<engine::Button>(false))
        if (button->gameObject()->name == name) return button->gameObject();
    return nullptr;
}

// The scene as the app builds it, for a returning player (the tutorial is over).
class ShippedMenusTest : public FreshSceneTest {
protected:
    void SetUp() override {
        FreshSceneTest::SetUp();
        // Registered pictures outlast a scene, so they are dropped on both sides of a test; one
        // left behind would replace the placeholder that another test expects.
        engine::TextureLibrary::Clear();
    }
    void TearDown() override {
        FreshSceneTest::TearDown();
        engine::TextureLibrary::Clear();
    }
    void Build(bool tutorialDone = true, bool headless = true) {
        GameSceneOptions options;
        options.headless = headless;
        engine::Scene::Load([&] { BuildGameScene(options); });
        // Read only after the load, and kept for the test bodies, which use `config` without
        // asking again.
        config = GameDesign::Config();
        ASSERT_NE(config, nullptr);
        // 1 << 20 is 1048576, a phase number far past the tutorial's steps, so no overlay covers
        // the menus. It is set before the first frames run.
        if (tutorialDone) TutorialManager::Instance()->currentTutorialPhase = 1 << 20;
        Frames(2);
    }
    // A reference to the live record, not a copy: what a test writes through it is what the game
    // reads next.
    PlayerData& record() { return SaveLoadManager::Instance()->GetPlayerData(); }
    GameDesignSO* config = nullptr;
};

// The window's image loader hands the texture library the shipped pictures; a painted stand-in
// per name stands for them here, so the test sees which picture each menu draws.
TEST_F(ShippedMenusTest, EveryMenuDrawsTheDesignAssetsOwnPicture) {
    std::map<std::string, std::shared_ptr<engine::Texture>> art;
    auto paint = [&](const std::string& name) {
        auto texture = engine::Texture::Create(4, 4, engine::Color::FromBytes(10, 20, 30));
        engine::TextureLibrary::Register(name, texture);
        art[name] = texture;
    };
    {
        // The design names its pictures; they are known before the scene is built.
        GameSceneOptions options;
        options.headless = true;
        // This first scene serves only to read the picture names from the design. It is reset once
        // they are painted, and the scene under test is then built with the pictures already
        // registered.
        engine::Scene::Load([&] { BuildGameScene(options); });
        for (auto& [type, stat] : GameDesign::Config()->playerStats) paint(stat->statIcon.name);
        for (EnemyDataSO* object : GameDesign::Config()->objects) {
            paint(object->enemyImage.name);
            if (object->bossData) paint(object->bossData->bossImage.name);
        }
        engine::Scene::Reset();
    }
    Build();
    auto drawn = [&](engine::Image* image) -> engine::Texture* {
        return image && image->sprite ? image->sprite->texture.get() : nullptr;
    };

    auto* upgrades = engine::Scene::FindObjectOfType<UpgradeStatsPopup>(true);
    ASSERT_NE(upgrades, nullptr);
    upgrades->gameObject()->SetActive(true);
    Frames(30);
    int rows = 0;
    for (auto* cell : engine::Scene::FindObjectsOfType<UpgradeStatCell>(false)) {
        ASSERT_NE(cell->stat, nullptr);
        EXPECT_EQ(drawn(cell->statIconImage), art[cell->stat->statIcon.name].get()) << cell->stat->statName;
        ++rows;
    }
    // Counting the rows matters as much as the pictures: a popup that made no cells would go
    // through the loop without a single check.
    EXPECT_EQ(rows, config->playerStats.Count());
    upgrades->ClosePopupButton();

    PopupsBuilder::Find("objects")->SetActive(true);
    Frames(30);
    int unlocked = 0;
    for (auto* cell : engine::Scene::FindObjectsOfType<ObjectCell>(false)) {
        // Cells without data or with a hidden icon have no picture to compare. They are left out
        // of the count too, so the check below speaks of visible icons only.
        if (!cell->objectData || !cell->icon->gameObject()->activeInHierarchy()) continue;
        EXPECT_EQ(drawn(cell->icon), art[cell->objectData->enemyImage.name].get())
            << cell->objectData->enemyName;
        ++unlocked;
    }
    EXPECT_GE(unlocked, 1) << "a new player owns the first object";
    PopupsBuilder::Find("objects")->SetActive(false);

    // The challenge button and the goal popup: the object's picture, or its boss's for a boss
    // challenge.
    EnemyDataSO* first = config->objects.front();
    auto* button = engine::Scene::FindObjectOfType<ChallengeButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(drawn(button->buttonIcon), art[first->enemyImage.name].get());
    auto* challenge = engine::Scene::FindObjectOfType<ChallengeUI>(true);
    ASSERT_NE(challenge, nullptr);
    // With the cooldown at zero the button can start the challenge now, without the test waiting
    // it out.
    ChallengeManager::Instance()->cooldownTimer = 0;
    ChallengeManager::Instance()->StartChallengeButton();
    Frames(30);
    EXPECT_EQ(drawn(challenge->challengeGoalIcon), art[first->enemyImage.name].get());

    EnemyDataSO* bossObject = nullptr;
    // Keeps the first object that is dynamic and also has boss data, since the boss's picture is
    // read from that data below.
    for (EnemyDataSO* object : config->objects)
        if (object->isDynamic && object->bossData && !bossObject) bossObject = object;
    ASSERT_NE(bossObject, nullptr);
    const auto* bossChallenges = config->challengesData.TryGet(MatchMode::bossFight);
    ASSERT_TRUE(bossChallenges && !bossChallenges->empty());
    // The goal popup is given the boss challenge directly, so its picture is checked without
    // playing up to a boss.
    challenge->ShowChallengeGoalPopup(bossObject, bossChallenges->front());
    EXPECT_EQ(drawn(challenge->challengeGoalIcon), art[bossObject->bossData->bossImage.name].get());
    record().unlockedObjects.Add(bossObject->GetSave(), EnemyDataSO::EnemySaveData{});
    button->Setup(bossObject);
    EXPECT_EQ(drawn(button->buttonIcon), art[bossObject->bossData->bossImage.name].get());
}

TEST_F(ShippedMenusTest, WithoutShippedArtTheMenusDrawAPaintedPlaceholder) {
    Build();
    auto* upgrades = engine::Scene::FindObjectOfType<UpgradeStatsPopup>(true);
    upgrades->gameObject()->SetActive(true);
    Frames(30);
    for (auto* cell : engine::Scene::FindObjectsOfType<UpgradeStatCell>(false)) {
        ASSERT_TRUE(cell->statIconImage->sprite && cell->statIconImage->sprite->texture);
        // A sprite with a texture is not enough: the width must exceed one pixel, so a blank 1x1
        // texture would fail.
        EXPECT_GT(cell->statIconImage->sprite->texture->width(), 1) << cell->stat->statName;
    }
}

// The plain stats popup opens from the upgrades popup, shows a line per stat, upgrades from its
// button, and the back key closes it before the popup under it.
TEST_F(ShippedMenusTest, TheStatsPopupOpensOverTheUpgradesPopupAndClosesFirst) {
    Build();
    auto* stats = engine::Scene::FindObjectOfType<PlayerStatsPopup>(true);
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(stats->gameObject()->activeInHierarchy()) << "closed at start";
    auto* upgrades = engine::Scene::FindObjectOfType<UpgradeStatsPopup>(true);
    upgrades->gameObject()->SetActive(true);
    Frames(30);
    Click(ActiveNamed("PlayerStatsButton"));
    Frames(2);
    ASSERT_TRUE(stats->gameObject()->activeInHierarchy());

    std::vector<PlayerStatCell*> lines;
    for (auto* line : stats->gameObject()->GetComponentsInChildren<PlayerStatCell>(false))
        lines.push_back(line);
    // One line per stat is required before the first is taken, so with stats in the design front()
    // has an element to give.
    ASSERT_EQ(static_cast<int>(lines.size()), config->playerStats.Count());
    PlayerStatCell* first = lines.front();
    ASSERT_NE(first->stat, nullptr);
    EXPECT_EQ(first->statNameAndValueText->text,
              first->stat->statName + ": " + first->stat->GetStatValueText(0, SaveLoadManager::LiveRecord()));

    const int level = first->stat->GetStatLevel(SaveLoadManager::LiveRecord());
    ResourcesManager::Instance()->AddResource(first->stat->statUpgradeResource, BigNumber(1e6));
    // The text one level ahead is taken before the click, and the line must show that same text
    // afterwards. From level 0, for instance, this is the text of level 1, which the line shows
    // once the upgrade is bought.
    const std::string next = first->stat->GetStatValueText(1, SaveLoadManager::LiveRecord());
    engine::GameObject* plus = nullptr;
    // The loop leaves the last active button of the line in `plus`; if there is none it stays null
    // and Click fails.
    for (auto* b : first->gameObject()->GetComponentsInChildren<engine::Button>(false))
        plus = b->gameObject();
    Click(plus);
    EXPECT_EQ(first->stat->GetStatLevel(SaveLoadManager::LiveRecord()), level + 1);
    EXPECT_EQ(first->statNameAndValueText->text, first->stat->statName + ": " + next);

    // A whole key press: down for one frame, up again, then half a second for the popup to close.
    // Each call is a separate press, so the two calls show that one press closes one popup.
    auto back = [] {
        engine::Input::SetKey(engine::KeyCode::escape, true);
        Frames(1);
        engine::Input::SetKey(engine::KeyCode::escape, false);
        Frames(30);
    };
    back();
    EXPECT_FALSE(stats->gameObject()->activeInHierarchy());
    EXPECT_TRUE(upgrades->gameObject()->activeInHierarchy());
    back();
    EXPECT_FALSE(upgrades->gameObject()->activeInHierarchy());
}

// The groups for recorded videos of play stay off in the shipped design data.
TEST_F(ShippedMenusTest, NoPlayerSeesTheTextsMeantForVideosOfPlay) {
    Build(false);
    Frames(120);
    for (UIType type : {UIType::videoText, UIType::videoTextBar, UIType::adsTimerBar}) {
        // TryGet gives a pointer, so a type missing from the design data fails here instead of
        // passing for one that is switched off.
        const bool* on = config->uiActiveState.TryGet(type);
        ASSERT_NE(on, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(*on) << static_cast<int>(type);
    }
    for (auto* text : engine::Scene::FindObjectsOfType<engine::Text>(false)) {
        EXPECT_NE(text->text, "Summon them all!");
        EXPECT_NE(text->text, "Hold to summon!");
    }
}

// Names a failing label by its place in the tree. Walking up from the label, each parent is put in
// front, so a Label in a Panel under Menu reads "/Menu/Panel/Label"; a null transform gives an
// empty string.
std::string PathOf(const engine::Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = "/" + t->gameObject()->name + path;
    return path;
}

// Every label the interface can show, hidden templates and closed popups included, with the
// three tutorial overlays and the field's own labels: none is drawn below the legible floor.
TEST_F(ShippedMenusTest, NoTextInTheShippedInterfaceIsBelowTheLegibleFloor) {
    GameSceneOptions options;  // a new player, in a window: the field's labels too
    engine::Scene::Load([&] { BuildGameScene(options); });
    Frames(120);
    engine::Canvas* overlays = engine::Canvas::Create("Overlays", 98);
    TutorialBuilder::BuildBase(&overlays->transform());
    TutorialBuilder::BuildEnergy(&overlays->transform());
    TutorialBuilder::BuildStamina(&overlays->transform());
    // Each screen is opened and given 40 frames, so labels made only on opening exist before the
    // search. The screens stay open, as the search takes hidden and visible texts alike.
    for (const std::string& screen : PopupsBuilder::ScreenNames()) {
        PopupsBuilder::Find(screen)->SetActive(true);
        Frames(40);
    }
    int checked = 0;
    for (engine::Text* text : engine::Scene::FindObjectsOfType<engine::Text>(true)) {
        // The drawn size is the font size times the vertical scales from the text up to its
        // nearest canvas, that canvas left out. A size of 40 under a parent scaled to 0.5 counts
        // as 20. The small allowance in the check absorbs float rounding.
        float scale = 1;
        for (const engine::Transform* t = &text->transform();
             t && !t->gameObject()->GetComponent<engine::Canvas>(); t = t->parent())
            scale *= t->localScale.y;
        EXPECT_GE(text->fontSize * scale, UIFactory::minFontSize - 0.01f)
            << PathOf(&text->transform()) << " \"" << text->text << "\"";
        ++checked;
    }
    // Guards against a search that finds few or no labels, which would pass the loop without
    // proving anything.
    EXPECT_GT(checked, 100);
}

// Today's gift once claimed: the tick lies clear of the "TODAY" title.
TEST_F(ShippedMenusTest, TheDailyGiftsTickLeavesTodayReadable) {
    Build();
    PopupsBuilder::Find("dailyLoginGifts")->SetActive(true);
    Frames(40);
    DailyLoginGiftsManager::Instance()->ClaimCurrentDayPrize();
    Frames(40);
    // The claim changes the cell, so the layout is brought up to date before the rectangles are
    // read.
    engine::Canvas::ForceUpdateCanvases();
    int ticks = 0;
    for (auto* cell : engine::Scene::FindObjectsOfType<DailyLoginGiftsCell>(false)) {
        engine::Transform* tick = cell->transform().Find("Tick");
        if (!tick || !tick->gameObject()->activeInHierarchy()) continue;
        ++ticks;
        ASSERT_NE(cell->dayText, nullptr);
        EXPECT_EQ(cell->dayText->text, "TODAY");
        const engine::Rect a = tick->gameObject()->GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Rect b = cell->dayText->rectTransform()->WorldRect();
        // The rectangles overlap only if they do so on both axes, and touching edges do not count.
        // A tick from x 0 to 10 beside a title starting at x 10 is clear, because 10 < 10 is
        // false.
        const bool overlap =
            a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        EXPECT_FALSE(overlap) << "tick " << a.x << "," << a.y << " " << a.width << "x" << a.height
                              << " title " << b.x << "," << b.y << " " << b.width << "x" << b.height;
    }
    // Exactly one tick: none would mean the loop compared nothing, and more would mark gifts that
    // were not claimed.
    EXPECT_EQ(ticks, 1);
}

// The first tutorial card as a new player sees it: its text stands out from the card without a
// rim of its own colour, and the pointer is a hand, a finger above a wider palm.
TEST_F(ShippedMenusTest, TheTutorialCardIsLegibleAndItsHandLooksLikeAHand) {
    Build(false);
    Frames(240);
    auto* overlay = engine::Scene::FindObjectOfType<TutorialUI_Base>(false);
    ASSERT_NE(overlay, nullptr);
    auto* card = overlay->tutorialText->gameObject()->GetComponent<engine::Image>();
    auto* text = overlay->tutorialText->gameObject()->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(card && text);
    EXPECT_FALSE(text->text.empty());
    // Weighs the channels by how bright they look; the weights add up to 1, so black gives 0 and
    // white 1. Against a white card, text of grey 0.4 differs by 0.6 and passes, while grey 0.6
    // differs by only 0.4 and fails.
    auto luma = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    EXPECT_GT(std::abs(luma(card->color) - luma(text->color)), 0.5f);
    if (text->outline) {
        EXPECT_GT(std::abs(luma(text->outlineColor) - luma(text->color)), 0.5f);
    }

    engine::Image* hand = overlay->hand()->gameObject()->GetComponentInChildren<engine::Image>(true);
    ASSERT_TRUE(hand && hand->sprite && hand->sprite->texture);
    const engine::Texture& picture = *hand->sprite->texture;
    // Gives the share of one row's pixels that are more than half opaque. The row is the fraction
    // of the height rounded down: in a picture 64 high, 0.15 reads row 9 and 0.7 row 44. The
    // fraction must stay below 1, or the row would lie outside the picture.
    auto span = [&](float fromTop) {
        const int y = static_cast<int>(fromTop * picture.height());
        int solid = 0;
        for (int x = 0; x < picture.width(); ++x) solid += picture.GetPixel(x, y).a > 0.5f;
        return static_cast<float>(solid) / picture.width();
    };
    EXPECT_LT(span(0.15f), 0.3f) << "a finger at the top";
    EXPECT_GT(span(0.7f), 0.5f) << "a palm below it";
}

// A boss fight widens the view; the ground, and the wizard on it, stay where they stand
// between fights, above the HUD's fever bar and its label.
TEST_F(ShippedMenusTest, ABossFightKeepsTheWizardAboveTheHudsLabels) {
    Build(true, false);  // the field's camera comes with its pictures
    Frames(30);
    ASSERT_NE(engine::Camera::main(), nullptr);
    // Looks up the player and the camera at each call, so the same measure taken before and during
    // the fight includes whatever the wider view changed.
    auto groundOnScreen = [] {
        engine::Vector3 feet = PlayerController::Instance()->transform().position();
        return engine::Camera::main()->WorldToScreenPoint(feet).y;
    };
    const float between = groundOnScreen();
    engine::Transform* fever = nullptr;
    for (auto* text : engine::Scene::FindObjectsOfType<engine::Text>(false))
        if (text->gameObject()->name == "FeverLabel") fever = &text->transform();
    ASSERT_NE(fever, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect label = fever->gameObject()->GetComponent<engine::RectTransform>()->WorldRect();

    EnemyDataSO* bossObject = nullptr;
    for (EnemyDataSO* object : config->objects)
        if (object->isDynamic && !bossObject) bossObject = object;
    ASSERT_NE(bossObject, nullptr);
    // The order matters: the object is recorded as owned and selected first, then the cooldown is
    // cleared, the button opens the challenge and StartChallenge begins it. The mode and the boss
    // are checked afterwards, so the measurement is known to come from a real fight.
    record().unlockedObjects.Add(bossObject->GetSave(), EnemyDataSO::EnemySaveData{});
    MatchManager::Instance()->SelectNewObject(bossObject);
    ChallengeManager::Instance()->cooldownTimer = 0;
    ChallengeManager::Instance()->StartChallengeButton();
    ChallengeManager::Instance()->StartChallenge();
    Frames(30);
    ASSERT_EQ(MatchManager::Instance()->currentMatchMode, MatchMode::bossFight);
    ASSERT_NE(MatchManager::Instance()->currentBoss, nullptr);
    const float fight = groundOnScreen();
    // Two pixels of drift are allowed, since the position is projected anew through the widened
    // view.
    EXPECT_NEAR(fight, between, 2.0f);
    // Screen heights grow upwards, so y plus height is the label's top edge. A label at 300 that
    // is 40 high needs the feet above 340.
    EXPECT_GT(fight, label.y + label.height) << "the wizard's feet above the fever label";
}
}  // namespace
