/*
 * Exercises the box that hands out equippables: how recent drops bend the grade chances, how a
 * grade is rolled, and what opening, levelling, buying and waiting do to the record. SetUp makes
 * four drawable grades with one costume each and lists the costumes in the config as the box's
 * pool. A test then prepares history, progress or resources in the live record and calls the box
 * on it. Rolls use the shared random generator, so a test that counts on their outcome seeds it
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "game/RandomBoxManager.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SceneFixture.h"

namespace {

using Category = EquippableDataSO::EquippableCategory;

// Grades of levels 0..3 with chances 50, 30, 15, 5, a costume for each, and the box.
class RandomBoxTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The chances add up to 100, so with an empty history the normalised weights are 0.5, 0.3,
        // 0.15 and 0.05.
        const float chances[] = {50, 30, 15, 5};
        // Index and level agree: grades[i] has level i and costumes[i] has that grade. The tests
        // index by level and depend on it.
        for (int i = 0; i < 4; ++i) {
            GradeDataSO& grade = Make<GradeDataSO>("grade" + std::to_string(i));
            grade.gradeLevel = i;
            grade.chanceToUnlock = chances[i];
            grades.push_back(&grade);
            EquippableDataSO& costume = Make<EquippableDataSO>("costume" + std::to_string(i));
            costume.equippableCategory = Category::costume;
            costume.equippableGrade = &grade;
            costumes.push_back(&costume);
        }
        for (int level : {4, 5}) {  // only ever seen in the history
            GradeDataSO& grade = Make<GradeDataSO>("grade" + std::to_string(level));
            grade.gradeLevel = level;
            // Not listed in the config, so it stays out of the pool. highs[0] has level 4 and
            // highs[1] level 5.
            EquippableDataSO& high = Make<EquippableDataSO>("high" + std::to_string(level));
            high.equippableGrade = &grade;
            highs.push_back(&high);
        }
        config.equippables[Category::costume] = costumes;
        box = &Make<EquippableRandomBoxSO>("box");
        box->category = Category::costume;
        box->amountToLevelUp = 10;
        gems = &Make<ResourceDataSO>("gems");
        opened = &Make<RandomBoxOpenMissionDataSO>("opened");
        config.missions[MissionDataSO::MissionType::randomBoxOpen] = opened;
        // The mission's current value is the count that minBoxesOpenedToUnlock is held against; it
        // starts from a fresh entry.
        record().missions[Key<MissionDataSO>(*opened)] = {};
    }

    // Appends without applying the size limit, so a test can build a history longer than the box
    // itself would keep.
    void History(const EquippableDataSO& e, int times) {
        for (int i = 0; i < times; ++i) record().equippablesDropHistory.push_back(Key(e));
    }
    std::vector<float> Weights(const std::vector<GradeDataSO*>& candidates) {
        std::vector<float> out;
        for (const auto& [grade, weight] : box->GetAdjustedProbabilities(candidates, record()))
            out.push_back(weight);
        return out;
    }
    // A seed whose first draw lies in [lo, hi).
    static std::uint64_t SeedDrawing(float lo, float hi) {
        // The search has no upper end, so a range that no draw falls in would never return. It
        // leaves the generator one draw past the seed, so the caller has to seed again with the
        // result.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            const float r = engine::Random::value();
            if (r >= lo && r < hi) return seed;
        }
    }

    std::vector<GradeDataSO*> grades;
    std::vector<EquippableDataSO*> costumes, highs;
    EquippableRandomBoxSO* box = nullptr;
    ResourceDataSO* gems = nullptr;
    RandomBoxOpenMissionDataSO* opened = nullptr;
};

TEST_F(RandomBoxTest, HistoryScoresBoostHighGradesOrNerfLowOnes) {
    struct Case {
        const char* name;
        const EquippableDataSO* dropped;
        int times;
        std::vector<float> raw;  // before normalising, grades 0..3
    };
    // The numbers fit a window of 10 in which a grade 0 drop scores 2 and a grade 1 drop 1: ten
    // give 1 + 20/10 = 3 and 1 + 10/10 = 2, applied to grade 3 alone. Drops of grades 3, 4 and 5
    // score 1, 2 and 3 against grades 0 and 1: five of grade 3 give 1 - 5/10 = 0.5, and ten of
    // grade 4 give 1 - 20/10 = -1, held at 0.
    const Case cases[] = {
        {"empty history", nullptr, 0, {50, 30, 15, 5}},
        {"ten of grade 0: boost 3", costumes[0], 10, {50, 30, 15, 15}},
        {"ten of grade 1: boost 2", costumes[1], 10, {50, 30, 15, 10}},
        {"ten of grade 2 change nothing", costumes[2], 10, {50, 30, 15, 5}},
        {"five of grade 3: nerf 0.5", costumes[3], 5, {25, 15, 15, 5}},
        {"ten of grade 4: nerf held at 0, not -1", highs[0], 10, {0, 0, 15, 5}},
        {"ten of grade 5: nerf held at 0, not -2", highs[1], 10, {0, 0, 15, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().equippablesDropHistory.clear();
        if (c.dropped) History(*c.dropped, c.times);
        float sum = 0;
        for (float w : c.raw) sum += w;
        const std::vector<float> weights = Weights(grades);
        ASSERT_EQ(weights.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(weights[i], c.raw[i] / sum) << "grade " << i;
    }
}

TEST_F(RandomBoxTest, FactorsScaleTheScoresAndRepeatedGradesKeepTheirFirstPlace) {
    box->boostFactor = 0.5f;
    box->dropHistorySize = 20;
    History(*costumes[0], 10);  // low score 20: boost 1 + 0.5 * 20/20 = 1.5
    // Grade 3 is passed twice but counts once: 5 * 1.5 + 50 + 15 = 72.5. Counted twice, the sum
    // would be 80.
    const auto weights =
        box->GetAdjustedProbabilities({grades[3], grades[0], grades[3], grades[2]}, record());
    std::vector<GradeDataSO*> order;
    for (const auto& [grade, weight] : weights) order.push_back(grade);
    EXPECT_EQ(order, (std::vector<GradeDataSO*>{grades[3], grades[0], grades[2]}));
    EXPECT_FLOAT_EQ(weights.at(grades[3]), 7.5f / 72.5f);
    EXPECT_FLOAT_EQ(weights.at(grades[0]), 50.0f / 72.5f);
}

TEST_F(RandomBoxTest, RollWalksTheRunningSum) {
    // Weights 0.5, 0.3, 0.15, 0.05: 0.79 falls in grade 1, 0.81 in grade 2.
    struct Case {
        float lo, hi;
        int grade;
    };
    // The ranges keep clear of the running sums 0.5, 0.8 and 0.95, so float rounding at an edge
    // cannot decide the grade.
    for (const Case& c :
         {Case{0.0f, 0.49f, 0}, Case{0.79f, 0.7999f, 1}, Case{0.8001f, 0.81f, 2}, Case{0.96f, 1.0f, 3}}) {
        SCOPED_TRACE(c.lo);
        engine::Random::InitState(SeedDrawing(c.lo, c.hi));
        EXPECT_EQ(box->RollGrade(record(), costumes), grades[c.grade]);
    }
}

TEST_F(RandomBoxTest, GradesAboveThePlayersProgressNeverDrop) {
    grades[3]->chanceToUnlock = 1e6f;  // would win nearly every roll
    grades[3]->minPlayerLevelToUnlock = 3;
    grades[2]->minBoxesOpenedToUnlock = 50;
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        GradeDataSO* g = box->RollGrade(record(), costumes);
        ASSERT_TRUE(g == grades[0] || g == grades[1]) << g->name;
    }
    record().playerLevel = 3;
    record().missions[Key<MissionDataSO>(*opened)].currentValue = 50;
    int high = 0;
    // The comparison binds tighter than +=, so each hit adds 1. Grade 3 now holds 1000000 of
    // 1000095, so nearly every roll should be one.
    for (int i = 0; i < 50; ++i) high += box->RollGrade(record(), costumes) == grades[3];
    EXPECT_GT(high, 45);
}

// Below 0 the nerfed weights would cancel grades 2 and 3 out of the running sum and leave only
// the low grades drawable: the reverse of what a run of high drops is for.
TEST_F(RandomBoxTest, ARunOfHighDropsNeverInvertsTheDraw) {
    History(*highs[1], 10);
    int drawn[4] = {};
    engine::Random::InitState(11);
    for (int i = 0; i < 400; ++i) {
        GradeDataSO* g = box->RollGrade(record(), costumes);
        for (int level = 0; level < 4; ++level) drawn[level] += g == grades[level];
    }
    EXPECT_EQ(drawn[0] + drawn[1], 0) << "the nerfed grades";
    // With weights 0, 0, 15 and 5, about 300 and 100 of the 400 rolls are expected; the bounds
    // leave room for chance.
    EXPECT_GT(drawn[2], 250) << "15 of 20";
    EXPECT_GT(drawn[3], 60) << "5 of 20";

    // With only nerfed grades eligible their own chances draw.
    for (GradeDataSO* g : {grades[2], grades[3]}) g->minPlayerLevelToUnlock = 1;
    // Both weights are nerfed to 0, which leaves no sum to divide by, so the plain chances are
    // used: 50 and 30 of 80. Weights takes its candidates as given; the level requirement set
    // above is for RollGrade below, which has to leave out grades 2 and 3 by itself.
    const std::vector<float> weights = Weights({grades[0], grades[1]});
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_FLOAT_EQ(weights[0], 50.0f / 80);
    EXPECT_FLOAT_EQ(weights[1], 30.0f / 80);
    EXPECT_NE(box->RollGrade(record(), costumes), nullptr);
}

TEST_F(RandomBoxTest, NothingEligibleDrawsNothing) {
    for (GradeDataSO* g : grades) g->minPlayerLevelToUnlock = 1;
    EXPECT_EQ(box->RollGrade(record(), costumes), nullptr);
    EXPECT_EQ(box->DrawRandomPrize(SaveLoadManager::LiveRecord()), nullptr);
    // A draw without a prize must not leave an entry in the history, and the next check wants it
    // logged.
    EXPECT_TRUE(record().equippablesDropHistory.empty());
    EXPECT_FALSE(engine::Log::Captured().empty());
}

TEST_F(RandomBoxTest, DropHistoryKeepsTheNewestUpToItsSize) {
    History(*costumes[0], 1);
    History(*costumes[1], 9);
    box->UpdateRecentDropsHistory(costumes[2], record());
    // A reference, so the checks after the second update see the changed history too.
    auto& history = record().equippablesDropHistory;
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front(), Key(*costumes[1])) << "the oldest entry went";
    EXPECT_EQ(history.back(), Key(*costumes[2]));

    // A record saved under a larger size shrinks to the bound at the next drop.
    History(*costumes[0], 5);
    // Ten entries, five more and this drop make 16. Removing just one entry per drop would leave
    // 15, so the trimming has to go on until the bound is met.
    box->UpdateRecentDropsHistory(costumes[3], record());
    EXPECT_EQ(history.size(), 10u);
    EXPECT_EQ(history.back(), Key(*costumes[3]));
}

TEST_F(RandomBoxTest, OpenBoxAddsEachPrizeAndRecordsIt) {
    engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
    int updates = 0;
    // Declared after the counter and so destroyed before it, while the variable its callback
    // refers to still exists.
    engine::Subscriptions subs;
    subs.Add(ResourcesManager::OnResourcesUpdated, [&] { ++updates; });
    engine::Random::InitState(3);
    const std::vector<EquippableDataSO*> prizes =
        box->OpenBox({gems, 500, 11}, ResourcesManager::LiveKeeper());
    ASSERT_EQ(prizes.size(), 11u);
    EXPECT_EQ(updates, 11);
    int owned = 0;
    for (const EquippableDataSO* c : costumes) owned += c->Amount(SaveLoadManager::LiveRecord());
    EXPECT_EQ(owned, 11);
    // Eleven drops meet a window of ten, so the first is gone again; the last prize returned is
    // also the newest entry.
    EXPECT_EQ(record().equippablesDropHistory.size(), 10u);
    EXPECT_EQ(record().equippablesDropHistory.back(), Key(*prizes.back()));
    EXPECT_EQ(opened->CurrentValue(SaveLoadManager::LiveRecord()), 0)
        << "the popup reports the opening, not the box";
    EXPECT_TRUE(saves->IsDirty());
}

TEST_F(RandomBoxTest, BoxLevelGainsEveryFullRound) {
    struct Case {
        int experience, opened, level, experienceAfter;
    };
    // A level takes 10: 8 + 11 = 19 gives one level with 9 left, 25 gives two with 5 left, and 9 +
    // 1 reaches 10 exactly and leaves 0.
    for (const Case& c : {Case{8, 11, 1, 9}, Case{0, 25, 2, 5}, Case{9, 1, 1, 0}, Case{3, 4, 0, 7}}) {
        SCOPED_TRACE(c.opened);
        // Replaces the whole entry in each pass, so every case starts from level 4 and gains do
        // not add up across cases.
        record().randomBoxes[Key<RandomBoxSO>(*box)] = {c.experience, 4, 0, false};
        box->IncreaseRandomBoxExperience(c.opened, ResourcesManager::LiveKeeper());
        const RandomBoxSO::SaveData& save = record().randomBoxes.at(Key<RandomBoxSO>(*box));
        EXPECT_EQ(save.level, 4 + c.level);
        EXPECT_EQ(save.experience, c.experienceAfter);
    }
    EXPECT_TRUE(saves->IsDirty());
}

TEST_F(RandomBoxTest, CanBuyWithTheFullPriceInHandOrForFree) {
    record().resources[Key(*gems)] = 300;
    EXPECT_TRUE(box->CanBuy({gems, 300, 10}, SaveLoadManager::LiveRecord()));
    EXPECT_FALSE(box->CanBuy({gems, 301, 10}, SaveLoadManager::LiveRecord()));
    EXPECT_TRUE(box->CanBuy({gems, 0, 1}, SaveLoadManager::LiveRecord()));
    record().resources = {};
    EXPECT_FALSE(box->CanBuy({gems, 1, 1}, SaveLoadManager::LiveRecord()))
        << "a resource the record lacks is none held";
    // A free offer may name no resource at all, so a price of 0 has to pass without one to look
    // up.
    EXPECT_TRUE(box->CanBuy({nullptr, 0, 1}, SaveLoadManager::LiveRecord()));
}

TEST_F(RandomBoxTest, FreeTimersTickOnceASecondAndStopAtZero) {
    RandomBoxSO& other = Make<EquippableRandomBoxSO>("other");
    record().randomBoxes[Key<RandomBoxSO>(*box)].freeTimer_seconds = 5;
    record().randomBoxes[Key<RandomBoxSO>(other)].freeTimer_seconds = 0;
    auto* manager = engine::GameObject::Create("boxes")->AddComponent<RandomBoxManager>();
    engine::Scene::Frame(0.5f);
    EXPECT_EQ(record().randomBoxes.at(Key<RandomBoxSO>(*box)).freeTimer_seconds, 5);
    // 0.5 + 3.7 makes 4.2 seconds; one tick takes 1 off and leaves 3.2.
    engine::Scene::Frame(3.7f);  // a long frame: one tick now, the rest carried over
    EXPECT_EQ(record().randomBoxes.at(Key<RandomBoxSO>(*box)).freeTimer_seconds, 4);
    EXPECT_FLOAT_EQ(manager->timer, 3.2f);
    // Ten more ticks meet a timer with 4 seconds left, so the last six show that it does not go
    // below 0.
    for (int i = 0; i < 10; ++i) engine::Scene::Frame(1.0f);
    EXPECT_EQ(record().randomBoxes.at(Key<RandomBoxSO>(*box)).freeTimer_seconds, 0);
    EXPECT_EQ(record().randomBoxes.at(Key<RandomBoxSO>(other)).freeTimer_seconds, 0);
}

}  // namespace
