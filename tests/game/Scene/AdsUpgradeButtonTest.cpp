#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/Ads/UpgradeStatAdsButton.h"
#include "game/CameraController.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Player/PlayerController.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {
namespace fs = std::filesystem;

// The shipped scene with the shipped design data as an advertisement scene sets it: the
// advertisement group shown, the tab bar not; the tutorial behind the player.
class AdsUpgradeButtonTest : public ShippedSceneFixture {
protected:
    void SetUp() override {
        ShippedSceneFixture::SetUp();
        content = fs::temp_directory_path() / ("beamcaller-ads-content-" + std::to_string(::getpid()));
        fs::remove_all(content);
        fs::copy(BEAMCALLER_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        const fs::path design = content / "GameDesign.json";
        nlohmann::json j = nlohmann::json::parse(std::ifstream(design));
        for (auto& entry : j["uiActiveState"]) {
            if (entry["key"] == "adsTimerBar") entry["value"] = true;
            if (entry["key"] == "tabBar") entry["value"] = false;
        }
        std::ofstream(design) << j.dump(2);
        // In a window's scene: the camera it zooms is the window's.
        GameSceneOptions options;
        options.contentDir = content.string();
        engine::Scene::Load([&] { BuildGameScene(options); });
        TutorialManager::Instance()->currentTutorialPhase =
            static_cast<int>(GameDesign::Config()->tutorialPhases.size());
        Frames(2);
        button = engine::Scene::FindObjectOfType<UpgradeStatAdsButton>(false);
        ASSERT_NE(button, nullptr) << "no upgrade button shown in the advertisement scene";
        ASSERT_NE(button->stat, nullptr);
    }
    void TearDown() override {
        ShippedSceneFixture::TearDown();
        fs::remove_all(content);
    }
    void SetGold(double amount) {
        ResourceDataSO* gold = button->stat->statUpgradeResource;
        ASSERT_NE(gold, nullptr);
        Record().resources[gold->GetSave()] = BigNumber(amount);
    }
    int StatLevel() const { return button->stat->GetStatLevel(SaveLoadManager::LiveRecord()); }

    fs::path content;
    UpgradeStatAdsButton* button = nullptr;
};

// It shows its stat through the cell on its own object, and its own counter from 1.
TEST_F(AdsUpgradeButtonTest, ItShowsItsStatAndItsOwnCounter) {
    auto* cell = button->GetComponent<UpgradeStatCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->stat, button->stat);
    EXPECT_EQ(cell->statNameText->text, button->stat->statName);
    EXPECT_FALSE(cell->statUpgradeCostText->text.empty());
    ASSERT_NE(button->levelText, nullptr);
    EXPECT_EQ(button->levelText->text, "Lv.1");
    EXPECT_TRUE(Reachable(button->gameObject()));
    // Clear of the countdown above it and inside the screen.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect own = button->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect timer = Find("AdsTimerBar")->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_GE(timer.y, own.y + own.height);
    EXPECT_GE(own.x, 0);
    EXPECT_GE(own.y, 0);
    EXPECT_LE(own.x + own.width, engine::Canvas::screenSize.x);
}

// Every press bounces the button, tries the upgrade (paid only when affordable), fires the
// wizard's particles, zooms on him and counts up the label, affordable or not.
TEST_F(AdsUpgradeButtonTest, EveryPressBouncesZoomsAndCountsWhetherOrNotItPays) {
    const struct {
        double gold;
        int levelsGained;
    } cases[] = {{0, 0}, {1e9, 1}};
    int presses = 1;
    for (const auto& c : cases) {
        SetGold(c.gold);
        const int before = StatLevel();
        PlayerController::Instance()->upgradeStatAdsParticle->Stop();
        Tap(button->gameObject(), 2);
        ++presses;
        EXPECT_EQ(StatLevel(), before + c.levelsGained) << "gold " << c.gold;
        EXPECT_EQ(button->levelText->text, "Lv." + std::to_string(presses));
        EXPECT_LT(button->transform().localScale.x, 1) << "the press bounces the button";
        EXPECT_TRUE(PlayerController::Instance()->upgradeStatAdsParticle->isPlaying());
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize,
                        CameraController::Instance()->upgradeButtonZoom.cameraSize);
        Frames(30);
        EXPECT_FLOAT_EQ(button->transform().localScale.x, 1);
    }
}
}  // namespace
