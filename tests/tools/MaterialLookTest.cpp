#include <gtest/gtest.h>

#ifdef BEAMCALLER_HAVE_SDL
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/draw/PictureLoader.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/tween/Tween.h"
#include "game/Boss/Boss.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/MatchManager.h"
#include "game/Scene/GameScene.h"
#include "game/Scene/StartObject.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
// Pixels that differ between two pictures, and how many of them got brighter.
struct Change {
    long differ = 0;
    long brighter = 0;
};

Change Compare(const engine::PixelCanvas& a, const engine::PixelCanvas& b) {
    Change c;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.At(x, y), q = b.At(x, y);
            if (p == q) continue;
            ++c.differ;
            auto sum = [](std::uint32_t v) { return (v & 0xff) + ((v >> 8) & 0xff) + ((v >> 16) & 0xff); };
            if (sum(q) > sum(p)) ++c.brighter;
        }
    return c;
}
}  // namespace

// The flash and the combo look are drawn by the compositor, so every picture the game makes
// (window, --screenshot, --script) shows them: in the shipped scene's boss fight, a strike
// whitens the boss and the combo shifts an attacking creature's colours.
TEST(MaterialLookTest, AHitFlashAndTheComboChangeTheComposedPixels) {
    std::string folder = (std::filesystem::temp_directory_path() / "beamcaller-look-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(folder.data()));
    ::setenv("BEAMCALLER_DATA_DIR", folder.c_str(), 1);
    engine::SdlWindow window;
    engine::SdlWindow::Options options;
    options.offscreen = true;
    std::string error;
    ASSERT_TRUE(window.Open(options, error)) << error;
    engine::PixelCanvas before, after;
    before.Resize(options.width, options.height);
    after.Resize(options.width, options.height);
    engine::SceneRenderer first(before), second(after);
    first.SetDamageTracking(false);
    second.SetDamageTracking(false);

    engine::TextureLibrary::Clear();
    engine::PictureLoader::Install((std::filesystem::path(BEAMCALLER_CONTENT_DIR) / "Art").string());
    long frame = 0;
    engine::Time::SetClock([&frame] { return static_cast<double>(frame) / 60; });
    engine::Random::InitState(3);
    engine::Scene::Load([] { BuildGameScene(GameSceneOptions{}); });
    TutorialManager::Instance()->currentTutorialPhase =
        static_cast<int>(GameDesign::Config()->tutorialPhases.size());
    ASSERT_TRUE(StartObject::Reach(4, error)) << error;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i, ++frame) engine::Scene::Frame(1.0f / 60);
    };
    frames(2);
    ChallengeManager::Instance()->StartChallengeButton();
    ChallengeManager::Instance()->StartChallenge();
    frames(30);
    Boss* boss = MatchManager::Instance()->currentBoss;
    ASSERT_TRUE(boss && boss->skeletonRenderer);

    // The strike's first 50 ms, with only the tweens moving: the boss's colours give way to white.
    first.DrawFrame();
    boss->GetDamageAnimation();
    engine::Tween::Step(0.05f, 0.05f);
    ASSERT_GT(boss->skeletonRenderer->MaterialToDraw()->fillPhase(), 0.3f);
    second.DrawFrame();
    const Change flash = Compare(before, after);
    EXPECT_GT(flash.differ, 5000) << "the boss is about 380 pixels across";
    EXPECT_GT(flash.brighter, flash.differ * 9 / 10);

    // A creature at its attack point, drawn plain and then with the combo's shifting.
    Creature* creature = MatchManager::Instance()->currentCreature;
    creature->Summon(creature->enemyDataSO->Hp(SaveLoadManager::LiveRecord()));
    for (int i = 0; i < 300 && creature->currentState != Creature::State::attacking; ++i) frames(1);
    ASSERT_EQ(creature->currentState, Creature::State::attacking);
    first.DrawFrame();
    creature->ComboEffect();
    second.DrawFrame();
    const Change combo = Compare(before, after);
    EXPECT_GT(combo.differ, 2000);

    engine::Scene::Reset();
    engine::TextureLibrary::SetLoader(nullptr);
    engine::TextureLibrary::Clear();
    engine::Time::SetClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
#endif
