// Effects, sound settings and the backdrop as the program's own scene has them: the camera
// shake moves the drawn view, confetti bursts from the creature, the hit and advert
// particles emit, a muted game stays muted after a restart, and the sky covers the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraController.h"
#include "game/CameraView.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/MatchManager.h"
#include "game/Player/PlayerController.h"
#include "game/Scene/BackgroundBuilder.h"
#include "game/Scene/GameScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/BackgroundManager.h"
#include "game/UI/Settings/SettingsCell.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

namespace {
using Settings = GameSettings::SettingsType;

float MasterDb() {
    float db = 1;
    engine::AudioMixer::Main().GetFloat("MainVolume", db);
    return db;
}

class SceneEffectsTest : public FreshSceneTest {
protected:
    void TearDown() override {
        FreshSceneTest::TearDown();
        engine::Camera::screenSize = engine::Canvas::screenSize = {1125, 2436};
    }
    // `headless` false adds the drawn world (camera, pictures) as the window has it.
    static void Build(bool headless, bool autoplay = true, std::string openScreen = "") {
        GameSceneOptions options;
        options.autoplay = autoplay;
        options.headless = headless;
        options.openScreen = std::move(openScreen);
        engine::Scene::Load([&] { BuildGameScene(options); });
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(1.0f / 60);
    }
    static void SkipTutorial() {
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->currentTutorialPhase = 1 << 20;
    }
    static std::vector<engine::ParticleSystem*> ParticlesNamed(const std::string& prefix) {
        std::vector<engine::ParticleSystem*> out;
        for (auto* ps : engine::Scene::FindObjectsOfType<engine::ParticleSystem>())
            if (ps->gameObject()->name.rfind(prefix, 0) == 0) out.push_back(ps);
        return out;
    }
};

// The wizard's first press shakes the view; on every screen the offsets are whole pixels
// of that screen, and the drawn camera moves with them and comes back to rest.
TEST_F(SceneEffectsTest, TheShakeMovesTheDrawnViewByWholeScreenPixels) {
    for (engine::Vector2 screen : {engine::Vector2{1125, 2436}, engine::Vector2{390, 844}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        engine::Scene::Reset();
        RemoveSaveFiles();
        engine::Camera::screenSize = screen;
        Build(false);
        SkipTutorial();
        CameraController* controller = CameraController::Instance();
        ASSERT_NE(controller, nullptr);
        const float pixel = controller->ScreenPixelSize();
        EXPECT_NEAR(pixel, 2 * controller->cam->orthographicSize / screen.y, 1e-6f);
        float largest = 0, drawnLargest = 0;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            const engine::Vector3 offset = controller->cameraShakeTransform->localPosition;
            largest = std::max({largest, std::fabs(offset.x), std::fabs(offset.y)});
            for (float v : {offset.x, offset.y}) {
                const float pixels = v / pixel;
                ASSERT_NEAR(pixels, std::round(pixels), 1e-3f) << "not a whole pixel: " << v;
            }
            // The drawn camera follows the framed view, shake included.
            const engine::Vector3 rest = controller->camTransform->position() - offset;
            drawnLargest =
                std::max(drawnLargest, std::fabs(engine::Camera::main()->transform().position().x - rest.x));
        }
        EXPECT_GE(largest, 3 * pixel) << "the view never moved";
        EXPECT_GE(drawnLargest, 3 * pixel);
    }
}

// Confetti starts from the creature's picture, six times its scale, not at the world origin.
TEST_F(SceneEffectsTest, ConfettiBurstsFromTheSummonedCreaturesPicture) {
    Build(false);
    SkipTutorial();
    Creature* summoned = nullptr;
    Creature::OnCreatureSummoned.Subscribe([&](Creature* c) {
        if (!summoned) summoned = c;
    });
    for (int i = 0; i < 60 * 30 && !summoned; ++i) Frames(1);
    ASSERT_NE(summoned, nullptr) << "autoplay summoned nothing";
    // The creature is drawn by its rig.
    auto* picture = summoned->gameObject()->GetComponentInChildren<engine::SkeletonRenderer>();
    ASSERT_NE(picture, nullptr);

    std::vector<engine::ParticleSystem*> confetti;
    engine::Bounds2D box;
    for (int i = 0; i < 5 && confetti.empty(); ++i) {
        box = picture->bounds();
        Frames(1);
        confetti = ParticlesNamed("Confetti");
        if (!confetti.empty() && confetti[0]->particleCount() == 0) confetti.clear();
    }
    ASSERT_FALSE(confetti.empty()) << "no confetti burst";
    int count = 0;
    for (engine::ParticleSystem* ps : confetti) {
        for (const auto& p : ps->particles()) {
            ++count;
            EXPECT_NEAR(p.position.x, box.center().x, ps->shapeRadius * 6 + 1e-3f);
            EXPECT_NEAR(p.position.y, box.center().y, ps->shapeRadius * 6 + 1e-3f);
            EXPECT_NEAR(p.size, ps->startSize * 6 * picture->transform().localScale.x, 1e-4f);
        }
    }
    EXPECT_EQ(count, 40);
    EXPECT_GT(engine::Vector2(box.center()).magnitude(), 1.0f) << "the creature stands away from the origin";
}

// The boss strikes a creature back: the match flow's hit particle bursts on it. The advert
// upgrade's particle plays on the wizard.
TEST_F(SceneEffectsTest, TheHitAndAdvertParticlesAreInTheSceneAndEmit) {
    Build(true);
    SkipTutorial();
    MatchManager* match = MatchManager::Instance();
    ASSERT_FALSE(match->hitParticle.empty());

    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player->upgradeStatAdsParticle, nullptr);
    EXPECT_EQ(player->upgradeStatAdsParticle->transform().root(), &player->transform());
    Frames(1);
    EXPECT_EQ(player->upgradeStatAdsParticle->particleCount(), 0) << "it waits for the upgrade";
    player->PlayUpgradeStatAdsParticle();
    Frames(1);
    EXPECT_GT(player->upgradeStatAdsParticle->particleCount(), 0);

    // A boss fight on the first object that has a boss.
    GameDesignSO* config = GameDesign::Config();
    EnemyDataSO* bossObject = nullptr;
    for (EnemyDataSO* object : config->objects)
        if (object && object->isDynamic) {
            bossObject = object;
            break;
        }
    ASSERT_NE(bossObject, nullptr);
    SaveLoadManager::Instance()->GetPlayerData().unlockedObjects[bossObject->GetSave()] =
        EnemyDataSO::EnemySaveData();
    match->SelectNewObject(bossObject);
    ChallengeManager* challenge = ChallengeManager::Instance();
    challenge->StartChallengeButton();
    challenge->StartChallenge();
    ASSERT_EQ(match->currentMatchMode, MatchMode::bossFight);
    int hitParticles = 0;
    for (int i = 0; i < 60 * 60 && hitParticles == 0; ++i) {
        Frames(1);
        for (engine::ParticleSystem* ps : ParticlesNamed(match->hitParticle))
            if (ps->particleCount() > 0 && ps->gameObject()->GetComponentInParent<Creature>()) ++hitParticles;
    }
    EXPECT_GT(hitParticles, 0) << "no creature was struck with a visible hit";
}

// Sound turned off in the settings popup stays off after the game restarts, from the first
// frame, and the popup shows what plays; music and sound share the one master volume.
TEST_F(SceneEffectsTest, AMutedGameStaysMutedAfterARestart) {
    struct Case {
        const char* name;
        Settings toggled;
        bool sameProcess;  // a scene reload rather than a new start
        float expectedDb;
    };
    for (Case c : {Case{"sound off, restart", Settings::sfx, false, -80},
                   Case{"sound off, scene reload", Settings::sfx, true, -80},
                   Case{"music off, restart", Settings::music, false, 0}}) {
        SCOPED_TRACE(c.name);
        engine::Scene::Reset();
        RemoveSaveFiles();
        auto cell = [](Settings type) {
            for (SettingsCell* cell : engine::Scene::FindObjectsOfType<SettingsCell>(true))
                if (cell->settingsType == type) return cell;
            return static_cast<SettingsCell*>(nullptr);
        };
        auto tap = [&](Settings type) {
            cell(type)->gameObject()->GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
        };
        Build(true, false, "settings");
        Frames(2);
        EXPECT_EQ(MasterDb(), 0);
        tap(c.toggled);
        Frames(2);  // written at the end of the frame

        if (!c.sameProcess) engine::Scene::Reset();
        Build(true, false, "settings");
        Frames(1);
        EXPECT_EQ(MasterDb(), c.expectedDb);
        EXPECT_FALSE(cell(c.toggled)->toggleCheck->activeSelf());
        const Settings other = c.toggled == Settings::sfx ? Settings::music : Settings::sfx;
        EXPECT_TRUE(cell(other)->toggleCheck->activeSelf());

        // Back on, the game is heard at its full level again.
        tap(c.toggled);
        EXPECT_EQ(MasterDb(), 0);
    }
}

// The sky covers the screen's width on a wide screen and keeps its own on a narrow one.
TEST_F(SceneEffectsTest, TheBackgroundWidensToTheScreenAndNeverNarrowsBelowItsOwn) {
    struct Case {
        engine::Vector2 screen;
        float expectedWidth;
    };
    for (Case c : {Case{{1125, 2436}, 1125}, Case{{1800, 2436}, 1800}, Case{{800, 2436}, 1125}}) {
        SCOPED_TRACE(std::to_string(c.screen.x));
        engine::Scene::Reset();
        RemoveSaveFiles();
        engine::Canvas::screenSize = c.screen;
        Build(true, false);
        auto* manager = engine::Scene::FindObjectOfType<BackgroundManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->background, nullptr);
        EXPECT_EQ(manager->backgroundOriginalWidth, BackgroundBuilder::width);
        for (int i = 0; i < 3; ++i) {
            engine::Canvas::ForceUpdateCanvases();  // the layout the renderer makes each frame
            Frames(1);
        }
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(manager->background->size().x, c.expectedWidth);
        EXPECT_FLOAT_EQ(manager->background->size().y, manager->canvasRect->size().y) << "full height";
        auto* canvas = manager->GetComponent<engine::Canvas>();
        EXPECT_TRUE(canvas->behindWorld);
        EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject({c.screen.x / 2, c.screen.y / 2}))
            << "a press on the sky reaches the play field";
    }
}
}  // namespace
