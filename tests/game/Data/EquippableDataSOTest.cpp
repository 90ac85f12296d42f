/*
 * Checks how the copies owned and the item worn, both kept in the save record, decide the state of
 * an equippable. The fixture lists three fishing rods by rising grade. Own and Wear write to the
 * live record, and the tests read the answers back through methods that take that record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SceneFixture.h"

namespace {

using Category = EquippableDataSO::EquippableCategory;

// Three rods in grade order; the record owns and wears what each test sets.
class EquippableTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const double multipliers[] = {1.0, 4.6, 21.62};
        for (int i = 0; i < 3; ++i) {
            GradeDataSO& grade = Make<GradeDataSO>("grade" + std::to_string(i));
            grade.gradeLevel = i;
            grade.multiplier = multipliers[i];
            EquippableDataSO& rod = Make<EquippableDataSO>("rod" + std::to_string(i));
            rod.equippableCategory = Category::fishingRod;
            rod.equippableGrade = &grade;
            rods.push_back(&rod);
        }
        // The position in this list matters: GetNextGradeEquippable answers with the entry after
        // the rod's own.
        config.equippables[Category::fishingRod] = rods;
    }
    // Writes through operator[], which creates the category and the entry if absent, so an amount
    // of 0 leaves an entry behind. Such an entry must count as not owned, just like a missing one.
    void Own(int rod, int amount) {
        record().unlockedEquippables[Category::fishingRod][Key(*rods[rod])].amount = amount;
    }
    // Sets the worn rod without asking whether it is owned, so a test has to call Own itself.
    void Wear(int rod) { record().equippedEquippables[Category::fishingRod] = Key(*rods[rod]); }

    std::vector<EquippableDataSO*> rods;
};

TEST_F(EquippableTest, CopiesDecideUnlockedAndCombinable) {
    struct Case {
        int amount;
        bool unlocked, combinable;
    };
    // One copy unlocks and five allow combining, so 4 and 5 sit on either side of the limit.
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, false}, Case{4, true, false}, Case{5, true, true}}) {
        SCOPED_TRACE(c.amount);
        Own(1, c.amount);
        EXPECT_EQ(rods[1]->Amount(SaveLoadManager::LiveRecord()), c.amount);
        EXPECT_EQ(rods[1]->Unlocked(SaveLoadManager::LiveRecord()), c.unlocked);
        EXPECT_EQ(rods[1]->CanBeCombined(SaveLoadManager::LiveRecord()), c.combinable);
    }
    // Not in the record at all: not owned, and nothing is made for it.
    EXPECT_EQ(rods[2]->Amount(SaveLoadManager::LiveRecord()), 0);
    // Amount must look up without inserting. The operator[] here touches just the category, which
    // Own has already made.
    EXPECT_FALSE(record().unlockedEquippables[Category::fishingRod].contains(Key(*rods[2])));
}

// Each copy beyond the first adds 0.1 to a factor that starts at 1: 3 copies give 1.2 and 5 give
// 1.4, times the grade multiplier of 4.6.
TEST_F(EquippableTest, StatsMultiplierGrowsATenthPerExtraCopyInSinglePrecision) {
    struct Case {
        int amount;
        double expected;
    };
    // The copies factor is a float widened to double, not the decimal fraction.
    for (const Case& c : {Case{1, 4.6}, Case{3, 4.6 * double(1.2f)}, Case{5, 4.6 * double(1.4f)}}) {
        SCOPED_TRACE(c.amount);
        Own(1, c.amount);
        EXPECT_EQ(rods[1]->StatsMultiplier(SaveLoadManager::LiveRecord()).value, c.expected);
    }
    // Guards the cases above: were the two equal, they could not tell the float factor from the
    // decimal one.
    EXPECT_NE(double(1.4f), 1.4);
}

TEST_F(EquippableTest, BestUnlockedLooksAtTheHighestOwnedOfTheCategory) {
    EXPECT_FALSE(rods[0]->IsBestUnlocked(SaveLoadManager::LiveRecord())) << "nothing owned";

    Own(0, 1);
    Own(2, 1);  // a gap: the middle grade is not owned
    Wear(0);
    EXPECT_FALSE(rods[0]->IsBestUnlocked(SaveLoadManager::LiveRecord()));
    EXPECT_FALSE(rods[2]->IsBestUnlocked(SaveLoadManager::LiveRecord()))
        << "the answer is the category's, whichever rod asks";
    // Rod 2 is the highest owned and is now worn, so the answer turns true for rod 0 as well,
    // while Equipped still differs per rod.
    Wear(2);
    EXPECT_TRUE(rods[0]->IsBestUnlocked(SaveLoadManager::LiveRecord()));
    EXPECT_TRUE(rods[2]->Equipped(SaveLoadManager::LiveRecord()));
    EXPECT_FALSE(rods[0]->Equipped(SaveLoadManager::LiveRecord()));

    Own(2, 0);  // combined away: the best owned is now the first
    Wear(0);
    EXPECT_TRUE(rods[1]->IsBestUnlocked(SaveLoadManager::LiveRecord()));
}

TEST_F(EquippableTest, NextGradeIsTheFollowingEntryOfTheCategory) {
    EXPECT_EQ(rods[0]->GetNextGradeEquippable(), rods[1]);
    EXPECT_EQ(rods[1]->GetNextGradeEquippable(), rods[2]);
    EXPECT_EQ(rods[2]->GetNextGradeEquippable(), nullptr);
    EquippableDataSO& stray = Make<EquippableDataSO>("stray");
    // stray was put in no category list, so there is no following entry to return.
    EXPECT_EQ(stray.GetNextGradeEquippable(), nullptr);
}

}  // namespace
