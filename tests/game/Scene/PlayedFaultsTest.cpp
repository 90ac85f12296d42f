// Faults a player met in the shipped scene: the back key in the tutorial, the mouse wheel,
// the object bar after bank mode, the pile pictures, and pictures and buttons that left
// their boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/draw/PictureLoader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeStat.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsPopup.h"
#include "game/UI/Hud/Hud.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/UI/TopBar/Resources/ResourceFrame.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}
engine::Rect Box(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>()->WorldRect();
}

class PlayedFaultsTest : public ShippedSceneFixture {};

// Where the tutorial only waits for the upgrades popup to close, the back key closes it; where
// its overlay asks for the upgrade, the key does nothing.
TEST_F(PlayedFaultsTest, TheBackKeyClosesThePopupTheTutorialWaitsFor) {
    BuildAtPhase<TutorialPhase_UpgradeButton>();
    for (auto& [resource, amount] : Record().resources) amount = BigNumber(1000.0);
    auto* upgrades = engine::Scene::FindObjectOfType<UpgradeStatsPopup>(true);
    ASSERT_NE(upgrades, nullptr);
    Seconds(2);  // the overlay lifts the button it points at
    Tap("UpgradesButton", 60);
    ASSERT_TRUE(upgrades->gameObject()->activeInHierarchy());
    ASSERT_TRUE(dynamic_cast<TutorialPhase_UpgradeStat*>(TutorialManager::Instance()->CurrentPhase()));

    PressKey(engine::KeyCode::escape);
    EXPECT_TRUE(upgrades->gameObject()->activeInHierarchy()) << "the overlay asks for the upgrade first";
    Tap("UpgradeButton");
    ASSERT_TRUE(
        dynamic_cast<TutorialPhase_WaitForChallengeAvailable*>(TutorialManager::Instance()->CurrentPhase()));
    ASSERT_TRUE(upgrades->gameObject()->activeInHierarchy());

    const int waiting = TutorialPhase();
    PressKey(engine::KeyCode::escape);
    EXPECT_FALSE(upgrades->gameObject()->activeInHierarchy());
    EXPECT_GT(TutorialPhase(), waiting) << "the closed popup is what the phase waited for";
}

TEST_F(PlayedFaultsTest, TheWheelScrollsTheListUnderThePointer) {
    Build();
    Tap("ObjectsTab", 60);
    engine::ScrollRect* list = nullptr;
    for (auto* s : engine::Scene::FindObjectsOfType<engine::ScrollRect>())
        if (s->gameObject()->activeInHierarchy()) {
            list = s;
        }
    ASSERT_NE(list, nullptr);
    engine::Canvas::ForceUpdateCanvases();  // as drawing the frame does
    ASSERT_FLOAT_EQ(list->verticalNormalizedPosition(), 1) << "a list opens at its top";

    auto wheel = [](engine::Vector2 at, float notches) {
        engine::Input::SetPointer(false, at);
        engine::Input::AddScroll({0, notches});
        Frames(1);
    };
    wheel(Centre(list->gameObject()), -2);
    const float down = list->verticalNormalizedPosition();
    EXPECT_LT(down, 1) << "turned towards the player, the wheel shows what lies below";
    wheel(Centre(list->gameObject()), -1);
    EXPECT_LT(list->verticalNormalizedPosition(), down);
    wheel({5, 5}, 10);  // outside the list
    EXPECT_LT(list->verticalNormalizedPosition(), down);
    wheel(Centre(list->gameObject()), 100);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1) << "and stops at the top";
}

// The bank object placed as bank mode ends is not in the sequence of objects: no number.
TEST_F(PlayedFaultsTest, AfterBankModeTheObjectBarNamesTheChestWithoutANumber) {
    Build();
    auto* hud = engine::Scene::FindObjectOfType<Hud>();
    const EnemyDataSO* chest = GameDesign::Config()->bankModeObject;
    ASSERT_TRUE(hud && chest);
    const std::string first = hud->enemyNameText->text;
    EXPECT_EQ(first, "1. " + GameDesign::Config()->objects.front()->enemyName);

    BankModeManager* bank = BankModeManager::Instance();
    bank->SetBankModeState(true);
    Seconds(bank->bankModeDuration + 1);
    ASSERT_FALSE(BankModeManager::Active());
    EXPECT_EQ(hud->enemyNameText->text, chest->enemyName);
}

// The daily calendar shows piles: a small, a medium and a large one of a resource are three
// different pictures, and each stays inside its day's card and inside its own picture (a pile
// that runs off its picture shows a coin sliced flat), both the shipped pictures and the
// stand-ins painted when a picture is missing.
TEST_F(PlayedFaultsTest, ThePilesOfAResourceLookDifferentAndStayInTheirCards) {
    struct ForgetPictures {
        ~ForgetPictures() {
            engine::TextureLibrary::SetLoader(nullptr);
            engine::TextureLibrary::Clear();
        }
    } forget;
    for (bool shipped : {false, true}) {
        SCOPED_TRACE(shipped ? "shipped pictures" : "painted stand-ins");
        engine::TextureLibrary::Clear();
        if (shipped)
            engine::PictureLoader::Install((std::filesystem::path(BEAMCALLER_CONTENT_DIR) / "Art").string());
        Build();
        Tap("DailyLoginGiftsButton", 60);
        std::vector<DailyLoginGiftsCell*> cells;
        for (auto* cell : engine::Scene::FindObjectsOfType<DailyLoginGiftsCell>())
            if (cell->gameObject()->activeInHierarchy()) cells.push_back(cell);
        ASSERT_EQ(cells.size(), GameDesign::Config()->dailyLoginGiftsSO->prizes.size());

        std::map<std::string, std::vector<std::uint32_t>> pictures;  // pile sprite -> its pixels
        for (DailyLoginGiftsCell* cell : cells) {
            ASSERT_TRUE(cell->iconImage->sprite);
            EXPECT_TRUE(Inside(Box(cell->iconImage->gameObject()), Box(cell->gameObject())))
                << cell->dayText->text;
            const engine::Texture& art = *cell->iconImage->sprite->texture;
            pictures[cell->iconImage->sprite->name] = art.pixels();
            for (int y = 0; y < art.height(); ++y)
                for (int x : {0, art.width() - 1})
                    ASSERT_LE(art.GetPixel(x, y).a, 0.1f)
                        << cell->iconImage->sprite->name << " touches its picture's edge at " << x << ","
                        << y;
        }
        for (const char* resource : {"gold", "gems"}) {
            std::set<std::vector<std::uint32_t>> looks;
            int piles = 0;
            for (const auto& [name, pixels] : pictures)
                if (name.rfind(std::string(resource) + "_pile_", 0) == 0) ++piles, looks.insert(pixels);
            EXPECT_GE(piles, 2) << resource << ": the calendar shows piles of two sizes";
            EXPECT_EQ(looks.size(), static_cast<std::size_t>(piles)) << resource;
        }
    }
}

// A free gift's description starts under its title's first letter.
TEST_F(PlayedFaultsTest, AFreeGiftsDescriptionLinesUpWithItsTitle) {
    Build();
    Tap("FreeGiftsButton", 90);
    int cards = 0;
    for (auto* cell : engine::Scene::FindObjectsOfType<FreeGiftsCell>()) {
        if (!cell->gameObject()->activeInHierarchy()) continue;
        ++cards;
        EXPECT_NEAR(Box(cell->subtitleText->gameObject()).x, Box(cell->titleText->gameObject()).x, 0.5f)
            << cell->titleText->text;
    }
    EXPECT_GT(cards, 0);
}

// The "+6" that a payment floats from its top bar frame rises from the frame: it never crosses
// the challenge counter or the timer bar under the top bar while a challenge runs.
TEST_F(PlayedFaultsTest, PaidAmountsFloatClearOfTheRunningChallenge) {
    Build();
    Tap("StartChallenge", 90);
    Tap("StartChallengeButton", 60);
    ASSERT_TRUE(ChallengeManager::Instance()->challengeStarted);
    engine::GameObject* counter = Find("ObjectsDestroyed");
    engine::GameObject* timer = Find("ChallengeTimerBar");
    ASSERT_TRUE(counter && timer);
    for (const auto& [resource, start] : GameDesign::Config()->resources)
        ResourcesManager::Instance()->AddResource(resource, BigNumber(6.0));
    int seen = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frames(1);
        engine::Canvas::ForceUpdateCanvases();
        for (auto* text : engine::Scene::FindObjectsOfType<engine::Text>()) {
            if (text->gameObject()->name != "ResourcesAddedText" || !text->gameObject()->activeInHierarchy())
                continue;
            ++seen;
            const engine::Rect at = Box(text->gameObject());
            for (engine::GameObject* hud : {counter, timer})
                ASSERT_EQ(at.Intersect(Box(hud)).width * at.Intersect(Box(hud)).height, 0)
                    << text->text << " over " << hud->name << " after " << frame << " frames " << at.y << "+"
                    << at.height << " vs " << Box(hud).y << "+" << Box(hud).height;
        }
    }
    EXPECT_GT(seen, 0) << "the payments float their amounts";
}

// A late game's long balances and payments: each floating amount stays inside its frame's
// width (so the next frame does not cover it and the last one does not run off the screen),
// clear of the frame's number, and on the screen while it rises.
TEST_F(PlayedFaultsTest, PaidAmountsFloatInsideTheirFrameClearOfItsNumber) {
    Build();
    Seconds(1);
    ResourcesManager* manager = ResourcesManager::Instance();
    for (const auto& [resource, start] : GameDesign::Config()->resources) {
        Record().resources[resource->GetSave()] = BigNumber(888800.0);
        manager->AddResource(resource, BigNumber(101000.0));
    }
    int seen = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        Frames(1);
        engine::Canvas::ForceUpdateCanvases();
        for (auto& [resource, owner] : manager->resourcesFrames) {
            const engine::Rect box = Box(owner->gameObject());
            const engine::Rect number = Box(owner->resourceText->gameObject());
            for (auto* text : owner->gameObject()->GetComponentsInChildren<engine::Text>()) {
                if (text->gameObject()->name != "ResourcesAddedText") continue;
                ++seen;
                const engine::Rect at = Box(text->gameObject());
                const engine::Rect over = at.Intersect(number);
                EXPECT_EQ(text->alignment, engine::TextAnchor::middleRight)
                    << "its glyphs end at its box's right";
                ASSERT_TRUE(at.x >= box.x - 0.5f && at.x + at.width <= box.x + box.width + 0.5f)
                    << text->text << " leaves " << owner->gameObject()->name << " after " << frame
                    << " frames";
                ASSERT_EQ(over.width * over.height, 0)
                    << text->text << " over " << owner->resourceText->text << " after " << frame << " frames";
                ASSERT_TRUE(at.y >= 0 && at.y + at.height <= engine::Canvas::screenSize.y)
                    << text->text << " leaves the screen after " << frame << " frames";
            }
        }
    }
    EXPECT_GT(seen, 0) << "the payments float their amounts";
}

// At a challenge's result both HUDs are up as written (the tab bar and side buttons return at
// the end, the challenge HUD and the give-up button stay until the result's button), all under
// the result popup's dim, which takes the presses: a give-up or a tab pressed behind it does
// nothing.
TEST_F(PlayedFaultsTest, TheChallengeResultCoversBothHudsAndTakesTheirPresses) {
    Build();
    Tap("StartChallenge", 90);
    Tap("StartChallengeButton", 60);
    ChallengeManager* challenge = ChallengeManager::Instance();
    ASSERT_TRUE(challenge->challengeStarted);
    challenge->EndChallenge(true);
    Seconds(1.5f);
    ASSERT_TRUE(Shown("CompletedWindow"));
    for (const char* behind : {"GiveUpButton", "ObjectsDestroyed", "UpgradesTab", "MissionsButton"}) {
        engine::GameObject* go = Find(behind);
        ASSERT_NE(go, nullptr) << behind << " is up at the result";
        EXPECT_FALSE(Reachable(go)) << behind << " takes a press through the result popup";
        Tap(go);
    }
    EXPECT_TRUE(challenge->challengeWon) << "the press behind the popup gave the won challenge up";
    EXPECT_TRUE(Shown("CompletedWindow"));
    Tap("GetRewardsButton");
    EXPECT_FALSE(Shown("CompletedWindow"));
    EXPECT_FALSE(Shown("ObjectsDestroyed"));
}

// The free gifts and the boxes popups open in their cooldowns' state, before any cell has
// run a frame: a gift on its cooldown shows its timer, not a claim button, and a free box on
// its cooldown is covered while a ready one is not.
TEST_F(PlayedFaultsTest, FreeOptionsOpenInTheirCooldownsState) {
    Build();
    const auto& gifts = GameDesign::Config()->freeGifts;
    const auto& boxes = GameDesign::Config()->randomBoxes;
    ASSERT_GE(gifts.size(), 2u);
    ASSERT_GE(boxes.size(), 2u);
    gifts.front()->GiveReward(ResourcesManager::LiveKeeper());
    ASSERT_GT(gifts.front()->SaveData(&Record())->timer_seconds, 0);
    Record().randomBoxes[boxes.front()->GetSave()].freeTimer_seconds = 300;
    Record().randomBoxes[boxes.back()->GetSave()].freeTimer_seconds = 0;

    auto* giftsPopup = engine::Scene::FindObjectOfType<FreeGiftsPopup>(true);
    auto* boxesPopup = engine::Scene::FindObjectOfType<RandomBoxPopup>(true);
    ASSERT_TRUE(giftsPopup && boxesPopup);
    giftsPopup->gameObject()->SetActive(true);
    int cells = 0;
    for (FreeGiftsCell* cell : giftsPopup->gameObject()->GetComponentsInChildren<FreeGiftsCell>()) {
        const bool cooling = cell->freeGiftsDataSO == gifts.front();
        EXPECT_EQ(cell->watchAdsButton->activeSelf(), !cooling) << cell->titleText->text;
        EXPECT_EQ(cell->timerButton->activeSelf(), cooling) << cell->titleText->text;
        ++cells;
    }
    EXPECT_EQ(cells, static_cast<int>(gifts.size()));
    giftsPopup->gameObject()->SetActive(false);

    boxesPopup->gameObject()->SetActive(true);
    int free = 0;
    for (OpenRandomBoxCell* cell : boxesPopup->gameObject()->GetComponentsInChildren<OpenRandomBoxCell>()) {
        if (!cell->config.IsFree()) continue;
        ++free;
        EXPECT_EQ(cell->buyButtonDisabled->activeSelf(), cell->randomBoxSO == boxes.front())
            << cell->randomBoxSO->randomBoxName;
    }
    EXPECT_GE(free, 2);
}

// In the browser the page's save file menu (export, import) opens from the settings popup, not
// from a mark over the game; elsewhere the settings have no such row.
TEST_F(PlayedFaultsTest, TheSaveFileMenuOpensFromTheSettingsWhereThereIsOne) {
    for (bool page : {false, true}) {
        int opened = 0;
        GameSceneOptions options;
        if (page) options.saveFileMenu = [&opened] { ++opened; };
        Build(options);
        Tap("SettingsButton", 90);
        ASSERT_TRUE(Shown("Setting_NOTIFICATIONS"));
        EXPECT_EQ(Shown("SaveFileButton"), page);
        if (!page) continue;
        EXPECT_TRUE(Reachable(Find("SaveFileButton")));
        auto* settings = engine::Scene::FindObjectOfType<SettingsPopup>();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(Inside(Box(Find("Setting_SaveFile")), Box(settings->popup->gameObject())));
        Tap("SaveFileButton");
        EXPECT_EQ(opened, 1);
    }
}

// Every popup's close button lies inside its window once the window has slid in.
TEST_F(PlayedFaultsTest, EveryCloseButtonLiesInsideItsWindow) {
    Build();
    const struct {
        const char* opener;
        const char* close;
        const char* window;
    } popups[] = {{"UpgradesTab", "CloseButton", "Window"},
                  {"EquippablesTab", "CloseButton", "Window"},
                  {"ObjectsTab", "CloseButton", "Window"},
                  {"RandomBoxTab", "CloseButton", "Window"},
                  {"MissionsButton", "CloseButton", "Window"},
                  {"FreeGiftsButton", "CloseButton", "Window"},
                  {"DailyLoginGiftsButton", "CloseButton", "Window"},
                  {"SettingsButton", "CloseButton", "Window"},
                  {"StartChallenge", "ClosePopupButton", "GoalWindow"}};
    for (const auto& p : popups) {
        const char* opener = p.opener;
        Tap(opener, 90);
        engine::GameObject* close = Find(p.close);
        ASSERT_NE(close, nullptr) << opener;
        engine::GameObject* window = close->transform().parent()->gameObject();
        EXPECT_EQ(window->name, p.window) << opener;
        EXPECT_TRUE(Inside(Box(close), Box(window))) << opener;
        EXPECT_TRUE(Reachable(close)) << opener;
        Tap(close, 60);
        EXPECT_FALSE(Find(p.close)) << opener << " closes";
    }
}

}  // namespace
