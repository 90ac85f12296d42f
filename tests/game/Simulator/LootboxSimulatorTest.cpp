/*
 * Runs the loot box simulator over five made-up grades and checks how past draws shape later ones.
 * Recent drops shift the base chances, the shifted weights are normalised, and each draw goes into
 * a history that the graph windows then average. The tests either feed that history by hand or let
 * a seeded run fill it, and compare runs with the same seed draw for draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Data/Grades/GradeDataSO.h"
#include "game/Simulator/LootboxSimulator.h"

namespace {

// Grades of levels 0..4 with base chances 40, 30, 15, 10, 5.
class LootboxSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const float chances[] = {40, 30, 15, 10, 5};
        for (int i = 0; i < 5; ++i) {
            auto grade = std::make_unique<GradeDataSO>();
            grade->gradeName = "grade" + std::to_string(i);
            grade->gradeLevel = i;
            grade->chanceToUnlock = chances[i];
            // The simulator gets a plain pointer while the fixture keeps the asset. Moving the
            // unique_ptr afterwards does not move the grade itself, so the pointer stays valid.
            sim.grades.push_back(grade.get());
            owned.push_back(std::move(grade));
        }
        // Filled by hand for the tests that adjust chances without calling Simulate, which would
        // otherwise set them.
        for (GradeDataSO* g : sim.grades) sim.baseProbabilities[g] = g->chanceToUnlock;
    }
    // Records a streak in both the recent queue and the full history without drawing, so a case
    // does not depend on the random stream.
    void Recent(int level, int times) {
        for (int i = 0; i < times; ++i) {
            sim.UpdateRecentDropsHistory(sim.grades[level]);
            sim.dropHistory.push_back(sim.grades[level]);
        }
    }

    // Declared before the simulator and so destroyed after it: its grade pointers never outlive
    // the grades.
    std::vector<std::unique_ptr<GradeDataSO>> owned;
    LootboxSimulator sim;
};

TEST_F(LootboxSimulatorTest, StreaksAdjustTheOtherEndAndLevelTwoOnlyThroughNormalising) {
    struct Case {
        const char* name;
        int level, times;
        std::vector<float> raw;  // weights of levels 0..4 before normalising
    };
    // The change grows with the streak: four lows scale the highs by 1.4 (10 to 14, 5 to 7), ten
    // by 2. After ten lows the weights sum to 115, so level 2 falls from 0.15 to 15 / 115, about
    // 0.13, with its own weight unchanged.
    const Case cases[] = {
        {"no history", 0, 0, {40, 30, 15, 10, 5}},
        {"ten lows double the highs", 1, 10, {40, 30, 15, 20, 10}},
        {"four lows", 0, 4, {40, 30, 15, 14, 7}},
        {"ten highs zero the lows", 4, 10, {0, 0, 15, 10, 5}},
        {"level 2 counts as neither", 2, 10, {40, 30, 15, 10, 5}},
        {"the queue keeps the last ten: twelve highs as ten", 3, 12, {0, 0, 15, 10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one simulator, so a streak left over from the previous case would shift
        // this one's weights.
        sim.recentDrops.clear();
        sim.dropHistory.clear();
        Recent(c.level, c.times);
        EXPECT_LE(sim.recentDrops.size(), 10u);
        sim.UpdateAdjustedProbabilities();
        float sum = 0;
        for (float w : c.raw) sum += w;
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(sim.adjustedProbabilities.at(sim.grades[i]), c.raw[i] / sum) << i;
    }
}

TEST_F(LootboxSimulatorTest, GradesLockedByDrawCountNeverDropEarly) {
    sim.grades[4]->chanceToUnlock = 1e6f;  // would win nearly every draw once unlocked
    // The limit counts draws already made: indices 0 to 49 are locked and index 50 is the first
    // that can win.
    sim.grades[4]->minBoxesOpenedToUnlock = 50;
    sim.totalDrops = 80;
    sim.randomSeed = 9;
    sim.Simulate();
    ASSERT_EQ(sim.dropHistory.size(), 80u);
    for (int i = 0; i < 50; ++i) EXPECT_NE(sim.dropHistory[i], sim.grades[4]) << "draw " << i;
    int highs = 0;
    for (int i = 50; i < 80; ++i) highs += sim.dropHistory[i] == sim.grades[4];
    EXPECT_GT(highs, 25);
    EXPECT_TRUE(sim.simulated);
}

// A series draws what one OpenBox after another draws, through streaks and unlocks, whether it
// is kept or handed out draw by draw.
TEST_F(LootboxSimulatorTest, SeriesMatchesDrawByDrawThroughStreaksAndUnlocks) {
    sim.grades[3]->minBoxesOpenedToUnlock = 40;
    sim.grades[4]->minBoxesOpenedToUnlock = 300;
    sim.grades[4]->chanceToUnlock = 60;  // long high streaks once unlocked
    sim.boxesOpenedBefore = 25;
    sim.randomSeed = 11;
    sim.totalDrops = 0;
    sim.Simulate();  // seeds the stream and the base chances, draws nothing
    for (int i = 0; i < 2000; ++i) sim.OpenBox();
    const auto oneByOne = sim.dropHistory;
    const auto lastChances = sim.adjustedProbabilities;

    sim.totalDrops = 2000;
    // The same seed starts the stream again and the history starts over; if it were appended to,
    // it would hold 4000 draws and not match.
    sim.Simulate();
    EXPECT_EQ(sim.dropHistory, oneByOne);
    EXPECT_EQ(sim.adjustedProbabilities, lastChances);

    std::vector<GradeDataSO*> handed;
    // Indices must arrive in order from 0, which is why each is compared with the size before its
    // grade is added. The history stays empty in this form.
    sim.Simulate([&](int index, GradeDataSO* grade) {
        EXPECT_EQ(index, static_cast<int>(handed.size()));
        handed.push_back(grade);
    });
    EXPECT_EQ(handed, oneByOne);
    EXPECT_TRUE(sim.dropHistory.empty());
    EXPECT_TRUE(sim.simulated);
}

TEST_F(LootboxSimulatorTest, ZeroChancesFallBackToTheFirstGradeAndSeedsReplay) {
    for (GradeDataSO* g : sim.grades) g->chanceToUnlock = 0;
    sim.totalDrops = 200;
    sim.Simulate();
    for (const GradeDataSO* g : sim.dropHistory) ASSERT_EQ(g, sim.grades[0]);

    // Scaling a weight of 0 leaves it 0, so no streak can bring in a grade other than these two.
    sim.grades[1]->chanceToUnlock = 1;
    sim.grades[3]->chanceToUnlock = 1;
    sim.randomSeed = 4;
    sim.Simulate();
    const auto first = sim.dropHistory;
    sim.Simulate();
    EXPECT_EQ(sim.dropHistory, first);
    for (const GradeDataSO* g : first) ASSERT_TRUE(g == sim.grades[1] || g == sim.grades[3]);
}

TEST_F(LootboxSimulatorTest, WindowsAverageTheirDrawsAndBlendGreyToMagenta) {
    // Levels 0, 0, 4, 4, 2, 4, 1: in pairs they average 0, 4 and (2 + 4) / 2 = 3, with the last
    // draw left over.
    sim.dropHistory = {sim.grades[0], sim.grades[0], sim.grades[4], sim.grades[4],
                       sim.grades[2], sim.grades[4], sim.grades[1]};
    sim.stepX = 0.5f;
    sim.stepY = 2;
    sim.origin = {1, 1, 0};

    sim.smoothingWindow = 2;  // three whole windows; the seventh draw starts none
    auto windows = sim.Windows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_FLOAT_EQ(windows[0].average, 0);
    EXPECT_FLOAT_EQ(windows[1].average, 4);
    EXPECT_FLOAT_EQ(windows[2].average, 3);
    EXPECT_FLOAT_EQ(windows[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(windows[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(windows[1].color.r, 1);
    EXPECT_FLOAT_EQ(windows[1].color.g, 0);
    EXPECT_FLOAT_EQ(windows[1].color.b, 1);
    EXPECT_FLOAT_EQ(windows[2].position.x, 2);  // 1 + 0.5 × 2
    EXPECT_FLOAT_EQ(windows[2].position.y, 7);  // 1 + 3 × 2

    sim.smoothingWindow = 2.5f;  // windows start at 0, 2 (⌊2.5⌋) and take two draws each
    windows = sim.Windows();
    // Seven draws hold 2.8 windows of this width, and only the two whole ones count.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1].first, 2);
    EXPECT_EQ(windows[1].end, 4);

    sim.smoothingWindow = 10;  // fewer draws than one window: the axis alone
    EXPECT_TRUE(sim.Windows().empty());
    // Converting a float beyond the range of int is undefined in C++, so this width tests the
    // bound as well as the empty result.
    sim.smoothingWindow = 1e12f;  // wider than an int
    EXPECT_TRUE(sim.Windows().empty());
    const auto axis = sim.DrawYAxisWithLabels();
    ASSERT_EQ(axis.size(), 6u);        // the axis and a tick per level
    EXPECT_FLOAT_EQ(axis[0].to.y, 9);  // 1 + 2 × 4
}

}  // namespace
