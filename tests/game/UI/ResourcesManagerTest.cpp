/*
 * Checks how ResourcesManager changes the live record when resources, equippables and objects are
 * added or spent. Frames that record their calls stand in for the top bar and finish at once, so
 * no test has to step time. Most changes are checked from three sides: the balance or entry in the
 * record, what the frame was asked to show, and how often OnResourcesUpdated was raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/UI/TopBar/Resources/ExpFrame.h"
#include "game/UI/TopBar/Resources/ResourceFrame.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SceneFixture.h"

namespace {

// The arguments of one animation call, held as plain doubles so tests can compare them directly.
struct Animation {
    double currentAmount, amountToAdd;
    int startLevel;  // -1 for an ordinary frame
    std::optional<engine::Vector3> spawnPos;
    bool screenSpacePos;
};

// Frames that record what they were asked to show and complete at once.
class RecordingFrame : public ResourceFrame {
public:
    std::vector<Animation> animations;
    int refreshes = 0;
    void AnimateResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd,
                                   std::optional<engine::Vector3> spawnPos, bool screenSpacePos,
                                   std::function<void()> OnComplete) override {
        animations.push_back({currentAmount.value, amountToAdd.value, -1, spawnPos, screenSpacePos});
        // The callback is optional, and calling an empty std::function throws, hence the check.
        if (OnComplete) OnComplete();
    }
    void RefreshText() override { ++refreshes; }
    void Awake() override {}  // counts only what the manager asks for
};

class RecordingExpFrame : public ExpFrame {
public:
    std::vector<Animation> animations;
    // Must not be reached: the manager has to pick the call that carries a start level when the
    // frame is an ExpFrame.
    void AnimateResourcesToCounter(BigNumber, BigNumber, std::optional<engine::Vector3>, bool,
                                   std::function<void()>) override {
        ADD_FAILURE() << "experience animates as experience";
    }
    void AnimateExpResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd, int startLevel,
                                      std::optional<engine::Vector3> spawnPos, bool screenSpacePos,
                                      std::function<void()> OnComplete) override {
        animations.push_back({currentAmount.value, amountToAdd.value, startLevel, spawnPos, screenSpacePos});
        if (OnComplete) OnComplete();
    }
    void RefreshText() override {}
};

class ResourcesManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        gold = &Make<ResourceDataSO>("gold");
        gems = &Make<ResourceDataSO>("gems");
        exp = &Make<ResourceDataSO>("exp");
        // The cost of leaving level 0 is 200 and of leaving level 1 is 300. Beyond the list, the
        // cost is worked out from the last entry.
        config.playerExperience = {200, 300};
        for (ResourceDataSO* r : {gold, gems, exp}) record().resources[Key(*r)] = 0;
        for (int i = 0; i < 3; ++i) config.objects.push_back(&Make<EnemyDataSO>("obj-" + std::to_string(i)));
        // The first object starts with challenge level 2 so that the unlock test can tell a kept
        // entry from a fresh one, which starts at 0.
        record().unlockedObjects.Add(Key(*config.objects[0]), EnemyDataSO::EnemySaveData(2));
        record().selectedObject = Key(*config.objects[0]);

        auto* top = engine::GameObject::Create("top bar");
        goldFrame = top->AddComponent<RecordingFrame>();
        expFrame = top->AddComponent<RecordingExpFrame>();
        manager = engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
        // gems is left without a frame on purpose: the credit test uses it to show what happens
        // when there is nothing to animate.
        manager->resourcesFrames.Add(gold, goldFrame);
        manager->resourcesFrames.Add(exp, expFrame);
        ResourcesManager::OnResourcesUpdated.Subscribe([this] { ++updates; });
        ResourcesManager::selectNewObject = [this](EnemyDataSO* object) { selected.push_back(object); };
    }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it is cleared before the
        // fixture is destroyed; a later call would otherwise use a dead object.
        ResourcesManager::selectNewObject = nullptr;
        SceneFixture::TearDown();
    }
    double Balance(ResourceDataSO* r) { return record().resources.at(Key(*r)).value; }

    ResourceDataSO *gold = nullptr, *gems = nullptr, *exp = nullptr;
    RecordingFrame* goldFrame = nullptr;
    RecordingExpFrame* expFrame = nullptr;
    ResourcesManager* manager = nullptr;
    int updates = 0;
    std::vector<EnemyDataSO*> selected;
};

TEST_F(ResourcesManagerTest, ManagerPublishesItself) {
    EXPECT_EQ(ResourcesManager::Instance(), manager);
}

TEST_F(ResourcesManagerTest, ExperienceRaisesLevelsAndAnimatesFromTheOldLevel) {
    // 250 pays the 200 of level 0 and leaves 50 at level 1. The animation still gets the whole 250
    // with the old balance and old level, so the frame can play the level change itself.
    manager->AddResource(exp, 250, engine::Vector3{1, 2, 3}, false);
    EXPECT_EQ(record().playerLevel, 1);
    EXPECT_EQ(Balance(exp), 50);
    ASSERT_EQ(expFrame->animations.size(), 1u);
    const Animation& a = expFrame->animations[0];
    EXPECT_EQ(a.currentAmount, 0);
    EXPECT_EQ(a.amountToAdd, 250);
    EXPECT_EQ(a.startLevel, 0);
    ASSERT_TRUE(a.spawnPos.has_value());
    EXPECT_EQ(a.spawnPos->y, 2);
    EXPECT_FALSE(a.screenSpacePos);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(saves->IsDirty());

    // 800 pays the 300 of level 1; level 2 costs 900, three times the last tier.
    manager->AddResource(exp, 750);
    EXPECT_EQ(record().playerLevel, 2);
    EXPECT_EQ(Balance(exp), 500);
    EXPECT_EQ(expFrame->animations.back().startLevel, 1);
    EXPECT_EQ(expFrame->animations.back().currentAmount, 50);

    // Back to the start, so that one credit crosses two levels: 600 less 200 less 300 leaves 100.
    record().playerLevel = 0;
    record().resources[Key(*exp)] = 0;
    manager->AddResource(exp, 600);
    EXPECT_EQ(record().playerLevel, 2) << "several levels in one call";
    EXPECT_EQ(Balance(exp), 100);
}

// The experience is the resource whose frame is the experience frame, not a name or a flag.
TEST_F(ResourcesManagerTest, ResourceWithoutTheExpFrameNeverLevels) {
    // Without its frame, exp is an ordinary resource: 1000 is far above the 200 of level 0, yet
    // the balance keeps it all and no level is gained.
    manager->resourcesFrames.Remove(exp);
    manager->AddResource(exp, 1000);
    manager->AddResource(gold, 1000);
    EXPECT_EQ(record().playerLevel, 0);
    EXPECT_EQ(Balance(exp), 1000);
    EXPECT_TRUE(expFrame->animations.empty());
}

TEST_F(ResourcesManagerTest, CreditAnimatesFromTheOldBalanceAndCompletes) {
    record().resources[Key(*gold)] = 40;
    int completed = 0;
    // A credit of 0 animates, runs its callback and raises the update, unlike a debit of 0, which
    // does nothing.
    manager->AddResource(gold, 0, std::nullopt, true, [&] { ++completed; });
    manager->AddResource(gold, 2.5, std::nullopt, true, [&] { ++completed; });
    EXPECT_EQ(Balance(gold), 42.5);
    ASSERT_EQ(goldFrame->animations.size(), 2u) << "0 still goes through every step";
    EXPECT_EQ(goldFrame->animations[0].amountToAdd, 0);
    EXPECT_EQ(goldFrame->animations[1].currentAmount, 40);
    EXPECT_FALSE(goldFrame->animations[1].spawnPos.has_value());
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(updates, 2);

    // The balance and the update event do not depend on a frame, but the callback does, so callers
    // must not put needed work in it.
    manager->AddResource(gems, 5, std::nullopt, true, [&] { ++completed; });
    EXPECT_EQ(Balance(gems), 5);
    EXPECT_EQ(completed, 2) << "without a frame the callback never runs";
    EXPECT_EQ(updates, 3);
}

TEST_F(ResourcesManagerTest, DebitIsNotFlooredAndZeroIsNoChange) {
    record().resources[Key(*gold)] = 30;
    // Leaves before any side effect: no event, no text refresh, and the record is not marked for
    // saving.
    manager->RemoveResource(gold, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(goldFrame->refreshes, 0);
    EXPECT_FALSE(saves->IsDirty());

    // 30 less 50 is stored as -20. The manager does not check that the player can pay, so that is
    // up to the caller.
    manager->RemoveResource(gold, 50);
    EXPECT_EQ(Balance(gold), -20);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(goldFrame->refreshes, 1);
    EXPECT_TRUE(goldFrame->animations.empty()) << "spending shows at once";
    EXPECT_TRUE(saves->IsDirty());
}

TEST_F(ResourcesManagerTest, SameEquippableAddsUpInOneEntry) {
    auto& rod = Make<EquippableDataSO>("rod");
    rod.equippableCategory = EquippableDataSO::EquippableCategory::relic;
    // Without a count one piece is added, so this call and the next make 3 under a single key.
    manager->AddNewEquippable(&rod);
    manager->AddNewEquippable(&rod, 2);
    const auto& relics = record().unlockedEquippables.at(EquippableDataSO::EquippableCategory::relic);
    ASSERT_EQ(relics.size(), 1u);
    EXPECT_EQ(relics.at(Key(rod)).amount, 3);
    EXPECT_EQ(rod.Amount(SaveLoadManager::LiveRecord()), 3);
    EXPECT_EQ(updates, 2);
}

TEST_F(ResourcesManagerTest, UnlockOpensTheNextObjectAndNothingAfterTheLast) {
    EXPECT_EQ(manager->UnlockNewObject(config.objects[0]), config.objects[1]);
    EXPECT_EQ(record().unlockedObjects.Keys(),
              (std::vector{Key(*config.objects[0]), Key(*config.objects[1])}));
    EXPECT_EQ(record().unlockedObjects.at(Key(*config.objects[1])).challengeLevel, 0);
    EXPECT_EQ(record().unlockedObjects.at(Key(*config.objects[0])).challengeLevel, 2);
    EXPECT_EQ(selected, (std::vector{config.objects[1]}));
    EXPECT_EQ(updates, 1);

    // A copy, not a reference: comparing the live record with itself would match whatever the call
    // had changed.
    const PlayerData before = record();
    EXPECT_EQ(manager->UnlockNewObject(config.objects[2]), nullptr);
    EXPECT_EQ(record(), before);
    EXPECT_EQ(selected.size(), 1u) << "the selection stays";
    EXPECT_EQ(updates, 1);
}

}  // namespace
