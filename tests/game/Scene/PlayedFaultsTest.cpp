// Faults a player met in the shipped scene: the back key in the tutorial, the mouse wheel,
// the object bar after bank mode, the pile pictures, and pictures and buttons that left
// their boxes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/BankModeManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeStat.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"
#include "game/UI/Hud/Hud.h"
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
// different pictures, and each stays inside its day's card.
TEST_F(PlayedFaultsTest, ThePilesOfAResourceLookDifferentAndStayInTheirCards) {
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
        pictures[cell->iconImage->sprite->name] = cell->iconImage->sprite->texture->pixels();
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
