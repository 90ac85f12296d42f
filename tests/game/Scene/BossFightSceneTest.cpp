/*
 * Plays boss fights in the shipped scene and checks what a player would see: rigs, animations,
 * bars, damage numbers and where they lie on the screen. The fixture takes a player to an object
 * with a boss and starts the challenge; the tests then summon a creature or hit the boss and watch
 * frame by frame. Creatures and damage numbers vanish on their own during a run, so pointers to
 * them are good for a limited time. Two tests without the fixture cover choosing the starting
 * object by number and a creature's exit in normal play, and they clear scene and save themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Boss/Boss.h"
#include "game/Boss/BossUI.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Creature/CreatureAnimations.h"
#include "game/Creature/CreatureSkeleton.h"
#include "game/Creature/CreatureUI.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/MatchManager.h"
#include "game/Scene/GameScene.h"
#include "game/Scene/StartObject.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Hud/SettingsButton.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

namespace {

// Looks at track 0 and gives an empty string when there is no skeleton or nothing is playing, so
// callers can compare names without a null check.
std::string Playing(const engine::SkeletonAnimation* skeleton) {
    auto entry = skeleton ? skeleton->state.GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : std::string();
}

// Reads the fill from the material that would be drawn, so a value above 0 means the flash really
// shows; no renderer or no material counts as 0.
float DrawnFill(const engine::SkeletonRenderer* renderer) {
    auto material = renderer ? renderer->MaterialToDraw() : nullptr;
    return material ? material->fillPhase() : 0.0f;
}

// A null component counts as not shown, and an active object under an inactive parent does too.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// The shipped scene (the window's, with its camera) as a player who has reached the first
// object with a boss, the tutorial behind them, the boss fight started.
class BossFightSceneTest : public FreshSceneTest {
protected:
    // Each step needs the one before it: the scene must exist before the tutorial is skipped, the
    // object must be reached before its challenge can start, and the boss is looked up after two
    // frames of the fight.
    void SetUp() override {
        FreshSceneTest::SetUp();
        engine::Scene::Load([] { BuildGameScene(GameSceneOptions{}); });
        // Phases are indexed from 0, so a phase equal to their number lies past the last one and
        // the tutorial is over.
        TutorialManager::Instance()->currentTutorialPhase =
            static_cast<int>(GameDesign::Config()->tutorialPhases.size());
        std::string error;
        ASSERT_TRUE(StartObject::Reach(4, error)) << error;
        Frames(2);
        match = MatchManager::Instance();
        ASSERT_TRUE(match->currentCreature && match->currentCreature->enemyDataSO->isDynamic);
        ChallengeManager::Instance()->StartChallengeButton();
        ChallengeManager::Instance()->StartChallenge();
        Frames(2);
        boss = match->currentBoss;
        ASSERT_NE(boss, nullptr);
        ui = boss->gameObject()->GetComponentInChildren<BossUI>();
        ASSERT_NE(ui, nullptr);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(1.0f / 60);
    }
    // Completes the object on the pedestal, as a held finger would.
    Creature* SummonOne() {
        // The creature is remembered before Summon, because currentCreature then moves on to the
        // next object on the pedestal.
        Creature* creature = match->currentCreature;
        // Passing the full hit points completes the object in one call.
        creature->Summon(creature->enemyDataSO->Hp(SaveLoadManager::LiveRecord()));
        return creature;
    }

    MatchManager* match = nullptr;
    Boss* boss = nullptr;
    BossUI* ui = nullptr;
};

TEST_F(BossFightSceneTest, TheBossStandsRiggedWithItsBarAndHitPoints) {
    ASSERT_NE(boss->skeletonRenderer, nullptr);
    const auto* rig = boss->skeletonRenderer->skeletonAnimation();
    EXPECT_EQ(rig->skeleton.GetAttachment(CreatureSkeleton::bodySlot), "boss_stoneTroll");
    EXPECT_EQ(Playing(rig), "idle");
    EXPECT_TRUE(Shown(boss->skeletonRenderer));

    // The bar, both fills and the hit points, on a canvas the interface draws.
    ASSERT_TRUE(ui->hpText && ui->healthBarFill && ui->healthBarFillBack);
    EXPECT_TRUE(Shown(ui->hpText) && Shown(ui->healthBarFill) && Shown(ui->healthBarFillBack));
    EXPECT_EQ(ui->hpText->text, boss->currentHp.ToString("F0") + "/" + boss->hp.ToString("F0"));
    bool drawn = false;
    // Walks every root canvas in drawing order, since a text can exist and be active and still
    // belong to no canvas that is drawn.
    for (engine::Canvas* canvas : engine::Canvas::RootCanvasesInOrder())
        for (engine::Graphic* g : canvas->GraphicsInOrder()) drawn |= g == ui->hpText;
    EXPECT_TRUE(drawn) << "the hit points are in the drawn interface tree";
    // Over the boss's head on the screen, inside it.
    const engine::Rect bar = ui->healthBar->WorldRect();
    EXPECT_GT(bar.x, 0);
    EXPECT_LT(bar.x + bar.width, engine::Canvas::screenSize.x);
    EXPECT_GT(bar.y, engine::Canvas::screenSize.y * 0.2f);

    // Leaving the fight takes the bar with the boss.
    ChallengeManager::Instance()->EndChallenge(false);
    ChallengeManager::Instance()->ContinueAfterEndChallenge();
    Frames(2);
    for (engine::Canvas* canvas : engine::Canvas::RootCanvasesInOrder())
        EXPECT_EQ(canvas->gameObject()->name.find("BossHealthBar"), std::string::npos);
}

// One creature's whole fight: it runs from its own rig to an attack point before the boss,
// clear of the next object, shows its bar, strikes (attack), the boss flashes and its bar and
// numbers follow; struck back, it flashes and dies.
TEST_F(BossFightSceneTest, ACreatureRunsStrikesFlashesAndDiesFromItsOwnRig) {
    Creature* creature = SummonOne();
    const engine::SkeletonAnimation* rig = creature->creatureAnimations->skeleton;
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->skeleton.data()->name(), creature->enemyDataSO->enemyPrefab) << "the object's own rig";
    // The creature is destroyed during the loop below, and this weak reference is the way to learn
    // of it without touching freed memory.
    const std::weak_ptr<engine::Component> alive = creature->weak();
    auto* bar = creature->gameObject()->GetComponentInChildren<CreatureUI>();
    // Copied now because the creature no longer exists when the boss's damage is added up.
    const int hits = creature->enemyDataSO->attackCount;

    std::set<std::string> played;
    bool barShown = false, bossFlashed = false, creatureFlashed = false;
    float attackX = 0;
    // Eight seconds is the upper limit; the loop normally ends sooner, when the creature is gone.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        // Must come directly after the frame: once the reference has expired, rig, bar and
        // creature all point to destroyed objects.
        if (alive.expired()) break;
        played.insert(Playing(rig));
        // Bar and flashes last for a part of the fight, so each flag remembers whether its effect
        // was seen in some frame.
        barShown |= bar && bar->shown() && Shown(bar->healthBarFill);
        bossFlashed |= DrawnFill(boss->skeletonRenderer) > 0;
        creatureFlashed |= DrawnFill(creature->skeletonRenderer) > 0;
        // Overwritten in each attacking frame, so it ends up as the last place the creature struck
        // from.
        if (creature->currentState == Creature::State::attacking)
            attackX = creature->transform().position().x;
    }
    for (const char* name : {"run", "idle", "attack", "death"}) EXPECT_TRUE(played.count(name)) << name;
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(bossFlashed);
    EXPECT_TRUE(creatureFlashed);

    // It struck from before the boss and right of the object now on the pedestal.
    const float next = match->currentCreature->transform().position().x;
    EXPECT_GT(attackX - next, 1.5f) << "inside the next object";
    EXPECT_LT(attackX, boss->transform().position().x);

    EXPECT_TRUE(alive.expired()) << "it shrinks away after its death";
    // Every strike costs the boss the same amount: with 100 hit points, 10 damage and 3 strikes,
    // 70 would remain.
    EXPECT_EQ(boss->currentHp, boss->hp - boss->damage * hits);
    EXPECT_FLOAT_EQ(ui->healthBarFill->fillAmount(), boss->NormalizedHp());
    EXPECT_EQ(ui->hpText->text, boss->currentHp.ToString("F0") + "/" + boss->hp.ToString("F0"));
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x = 0 to 10
// and one starting at 10 fail the test 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Gives the smallest rectangle around both, including any gap between them: {0, 0, 2, 2} and {5,
// 1, 1, 1} make {0, 0, 6, 2}.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// The one side button a fight keeps, with its caption, stays clear of the boss, its bar and
// the numbers rising from it, once the fight's view has settled.
TEST_F(BossFightSceneTest, TheSettingsButtonStaysClearOfTheBossAndItsBar) {
    // Three seconds let the fight's view settle before anything is measured. The hit comes after
    // that, because a damage number would be gone by the end of such a wait.
    Frames(180);
    boss->GetDamage();
    Frames(20);
    auto* settings = engine::Scene::FindObjectOfType<SettingsButton>(false);
    ASSERT_NE(settings, nullptr) << "no settings button shown in the fight";
    // Brings the layout up to date, so the rectangles read below match the current frame.
    engine::Canvas::ForceUpdateCanvases();
    engine::Rect button = settings->GetComponent<engine::RectTransform>()->WorldRect();
    for (auto* text : settings->gameObject()->GetComponentsInChildren<engine::Text>(false))
        button = Union(button, text->rectTransform()->WorldRect());

    const engine::Bounds2D body = boss->skeletonRenderer->bounds();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The boss has bounds in world units while the interface is measured on the screen, so two
    // opposite corners are projected and the rectangle is rebuilt from them.
    const engine::Vector3 low = camera->WorldToScreenPoint({body.min.x, body.min.y, 0});
    const engine::Vector3 high = camera->WorldToScreenPoint({body.max.x, body.max.y, 0});
    const engine::Rect drawnBoss{low.x, low.y, high.x - low.x, high.y - low.y};
    // A boss without width would let the overlap check pass while proving nothing.
    ASSERT_GT(drawnBoss.width, 0);
    // Calling front() on an empty list is undefined, so the test has to stop here if no number is
    // left.
    ASSERT_FALSE(ui->damageTexts.empty());
    const struct {
        const char* what;
        engine::Rect rect;
    } others[] = {{"the boss", drawnBoss},
                  {"its bar", ui->healthBar->WorldRect()},
                  {"its hit points", ui->hpText->rectTransform()->WorldRect()},
                  {"a damage number", ui->damageTexts.front()->rectTransform()->WorldRect()}};
    for (const auto& other : others)
        EXPECT_FALSE(Overlap(button, other.rect))
            << "settings " << button.x << "," << button.y << " " << button.width << "x" << button.height
            << " over " << other.what << " " << other.rect.x << "," << other.rect.y << " " << other.rect.width
            << "x" << other.rect.height;
}

TEST_F(BossFightSceneTest, DamageNumbersRiseOnTheDrawnInterface) {
    boss->GetDamage();
    ASSERT_EQ(ui->damageTexts.size(), 1u);
    engine::Text* number = ui->damageTexts.front();
    EXPECT_EQ(number->text, boss->damage.ToString("F0"));
    EXPECT_TRUE(Shown(number));
    // The prefab is the pattern the numbers are made from and stays hidden itself.
    EXPECT_FALSE(Shown(ui->damageTextPrefab));
    const float start = number->rectTransform()->anchoredPosition.y;
    Frames(20);
    EXPECT_GT(number->rectTransform()->anchoredPosition.y, start);
    // This makes 80 frames, about 1.33 s, by which time the number has been removed; the pointer
    // to it must not be used from here on.
    Frames(60);
    EXPECT_TRUE(ui->damageTexts.empty());
}
}  // namespace

// --object is outside input: a number that names no object is refused and changes nothing.
TEST(StartObjectTest, ANumberOutsideTheObjectListIsRefusedAndKeepsTheRecord) {
    engine::Scene::Reset();
    RemoveSaveFiles();
    GameSceneOptions options;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
    PlayerData& record = SaveLoadManager::Instance()->GetPlayerData();
    // Selection and number of unlocked objects are copied, because record is a reference and would
    // show any change on both sides of the comparison.
    const auto selected = record.selectedObject;
    const std::size_t unlocked = record.unlockedObjects.size();
    const int count = static_cast<int>(GameDesign::Config()->objects.size());
    // Numbers run from 1 to count, so these are the value just below the range, a negative one and
    // the value just above it.
    for (int number : {0, -3, count + 1}) {
        std::string error;
        EXPECT_FALSE(StartObject::Reach(number, error)) << number;
        // The message must repeat the refused number, so the user can see which argument was
        // wrong.
        EXPECT_NE(error.find("--object " + std::to_string(number)), std::string::npos) << error;
        EXPECT_EQ(record.selectedObject, selected);
        EXPECT_EQ(record.unlockedObjects.size(), unlocked);
    }
    std::string error;
    // The last number is still valid. Reaching it selects the last object and leaves every object
    // up to it unlocked.
    ASSERT_TRUE(StartObject::Reach(count, error)) << error;
    EXPECT_EQ(record.selectedObject, GameDesign::Config()->objects.back()->GetSave());
    EXPECT_EQ(record.unlockedObjects.size(), static_cast<std::size_t>(count));
    engine::Scene::Reset();
    RemoveSaveFiles();
}

// Outside a boss fight a summoned creature runs off on its own rig with no bar over it.
TEST(CreatureSceneTest, InNormalPlayACreatureRunsOffFromItsRigWithoutABar) {
    engine::Scene::Reset();
    RemoveSaveFiles();
    engine::Scene::Load([] { BuildGameScene(GameSceneOptions{}); });
    TutorialManager::Instance()->currentTutorialPhase =
        static_cast<int>(GameDesign::Config()->tutorialPhases.size());
    engine::Scene::Frame(1.0f / 60);
    Creature* creature = MatchManager::Instance()->currentCreature;
    ASSERT_NE(creature, nullptr);
    const engine::SkeletonAnimation* rig = creature->creatureAnimations->skeleton;
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(Shown(rig)) << "the whole creature shows only once it is summoned";
    auto* bar = creature->gameObject()->GetComponentInChildren<CreatureUI>();
    // As in the boss fight, the creature disappears during the loop, and this tells when its rig
    // and bar may no longer be read.
    const std::weak_ptr<engine::Component> alive = creature->weak();
    creature->Summon(creature->enemyDataSO->Hp(SaveLoadManager::LiveRecord()));
    bool ran = false, barShown = false;
    for (int i = 0; i < 60 * 4; ++i) {
        engine::Scene::Frame(1.0f / 60);
        if (alive.expired()) break;
        // Both must hold in the same frame: a hidden rig that plays the run does not count.
        ran |= Shown(rig) && Playing(rig) == "run";
        barShown |= bar->shown();
    }
    EXPECT_TRUE(ran);
    EXPECT_FALSE(barShown);
    // Four seconds must be enough for the creature to leave and be destroyed, even with no boss to
    // fight.
    EXPECT_TRUE(alive.expired()) << "it walks off and goes";
    engine::Scene::Reset();
    RemoveSaveFiles();
}
