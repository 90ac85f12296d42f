/*
 * Tests the ten-day cycle of login prizes: when a new prize becomes claimable, what a claim pays
 * and how the saved cycle moves on. The tests set the time on the clock object, let the manager
 * check for a new prize, claim it, and then read the save record and the amount paid. Whether a
 * new day has come depends on the day of the month in the player's time zone and on whether the
 * current prize was claimed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/DailyLoginGiftsManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Utility/Time/TimeKeeper.h"
#include "tests/game/GameServicesFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {

using namespace std::chrono;
using date::sys_days;
using date::year;

class DailyLoginTest : public ::testing::Test, protected GameServicesFixture {
protected:
    void SetUp() override {
        Name(gold, "res-gold");
        // Prize i pays 2 to the power of i, so a total shows exactly which prizes were paid: 1 + 2
        // + 4 = 7 can only be the first three, once each.
        for (int i = 0; i < DailyLoginGiftsSO::cycleLength; ++i) table.prizes.push_back({&gold, 1 << i});
        config.dailyLoginGiftsSO = &table;
        // The function reads `utcNow` whenever it is called and holds a pointer to this fixture,
        // which is why TearDown has to remove it.
        engine::UtcClock::Set([this] { return utcNow; });
        TimeKeeper::deviceTimeZone = [] { return std::string("UTC"); };
        StartScene({&gold});
        engine::Time::SetClock([] { return 0.0; });
        OnInitialized = 0;
        OnChanged = 0;
        DailyLoginGiftsManager::OnInitialized.Subscribe([this] { ++OnInitialized; });
        DailyLoginGiftsManager::OnChanged.Subscribe([this] { ++OnChanged; });
    }
    void TearDown() override {
        StopScene();
        engine::UtcClock::Set(nullptr);
        TimeKeeper::deviceTimeZone = nullptr;
    }

    // Clock and manager as the scene builds them, then the first frame.
    void Start() {
        // The clock comes first so that the manager finds it and can finish its first check within
        // the one frame.
        clock = engine::GameObject::Create("clock")->AddComponent<TimeKeeper>();
        manager = engine::GameObject::Create("login")->AddComponent<DailyLoginGiftsManager>();
        engine::Scene::Frame(0.016f);
    }
    // The player comes back at this UTC time (the popup opening runs the check).
    void ReturnAt(system_clock::time_point utc) {
        // Writes the clock's own time directly and leaves `utcNow` as it is, so tests can jump
        // forwards or backwards without running frames.
        clock->_currentDateTime = utc;
        manager->CheckForNewPrizeToClaim();
    }
    // Needs a record that holds a cycle; a test that removes it must let the manager make a new
    // one before calling this.
    const DailyLoginGiftsSave& save() { return *record().loginGiftsSave; }
    double paid() { return record().resources[gold.GetSave()].value; }

    ResourceDataSO gold;
    DailyLoginGiftsSO table;
    system_clock::time_point utcNow = sys_days(year(2024) / 3 / 5) + 10h;
    TimeKeeper* clock = nullptr;
    DailyLoginGiftsManager* manager = nullptr;
    int OnInitialized = 0, OnChanged = 0;
};

TEST_F(DailyLoginTest, FirstStartMakesTheFirstPrizeClaimableAndPaysItOnce) {
    record().loginGiftsSave.reset();
    Start();
    EXPECT_EQ(save(), DailyLoginGiftsSave{}) << "a record without the cycle gets a new one";
    EXPECT_TRUE(manager->Initialized);
    EXPECT_EQ(OnInitialized, 1);

    // The second claim on the same day is refused, so the total stays at 1, the first prize, and
    // the saved day is the 5th from `utcNow`.
    manager->ClaimCurrentDayPrize();
    manager->ClaimCurrentDayPrize();
    EXPECT_EQ(paid(), 1);
    EXPECT_EQ(OnChanged, 1) << "the refused claim announces nothing";
    EXPECT_EQ(save(), (DailyLoginGiftsSave{5, 0, true, false}));
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(OnInitialized, 1);
}

// The save keeps only the day of the month of the last claim. That is why 5 April counts as the
// same day as 5 March, while 28 February, although earlier, counts as another one.
TEST_F(DailyLoginTest, NextPrizeOnAnyOtherDayOfTheMonth) {
    struct Case {
        const char* name;
        sys_days returnDay;
        int streak;
        bool claimed;
    };
    const Case cases[] = {
        {"next day", sys_days(year(2024) / 3 / 6), 1, false},
        {"same day", sys_days(year(2024) / 3 / 5), 0, true},
        {"days missed do not break the cycle", sys_days(year(2024) / 3 / 20), 1, false},
        {"same day of the next month is not a new day", sys_days(year(2024) / 4 / 5), 0, true},
        {"next month, other day", sys_days(year(2024) / 4 / 6), 1, false},
        {"a day of an earlier month", sys_days(year(2024) / 2 / 28), 1, false},
    };
    Start();
    for (const Case& c : cases) {
        // Each case starts from a new cycle claimed on 5 March, so the streak can only be 0 or 1
        // after the return.
        record().loginGiftsSave = DailyLoginGiftsSave{};
        ReturnAt(utcNow);
        manager->ClaimCurrentDayPrize();
        ReturnAt(c.returnDay + 9h);
        EXPECT_EQ(save().currentStreak, c.streak) << c.name;
        EXPECT_EQ(save().claimed, c.claimed) << c.name;
        ReturnAt(c.returnDay + 23h);
        EXPECT_EQ(save().currentStreak, c.streak)
            << c.name << ": a second check the same day changes nothing";
    }
}

// Two returns without a claim leave the save untouched. The claim then records the day it is made,
// the 9th, not the day the prize first became available.
TEST_F(DailyLoginTest, AnUnclaimedDayNeverAdvances) {
    Start();
    ReturnAt(sys_days(year(2024) / 3 / 6) + 9h);
    ReturnAt(sys_days(year(2024) / 3 / 9) + 9h);
    EXPECT_EQ(save(), DailyLoginGiftsSave{});
    manager->ClaimCurrentDayPrize();
    EXPECT_EQ(save().lastClaimedDay, 9);
}

TEST_F(DailyLoginTest, TenDaysPayTheTableInOrderThenANewCycleStarts) {
    Start();
    for (int day = 28; day < 28 + 10; ++day) {  // across the end of February of a leap year
        // Day numbers run past the end of the month: 29 is 29 February, 30 is 1 March, and the
        // last, 37, is 1 February plus 36 days, 8 March.
        ReturnAt(sys_days(year(2024) / 2 / 1) + days(day - 1) + 12h);
        ASSERT_EQ(save().currentStreak, day - 28);
        ASSERT_FALSE(save().claimed);
        manager->ClaimCurrentDayPrize();
    }
    EXPECT_EQ(paid(), (1 << 10) - 1) << "each prize once, none twice";
    EXPECT_EQ(save(), (DailyLoginGiftsSave{8, 9, true, false})) << "claimed on March 8";
    ReturnAt(sys_days(year(2024) / 3 / 9) + 12h);
    EXPECT_EQ(save(), DailyLoginGiftsSave{});
    manager->ClaimCurrentDayPrize();
    // The full cycle paid 1 + 2 + ... + 512 = 1023, and the first prize of the new cycle adds 1.
    EXPECT_EQ(paid(), (1 << 10));
}

TEST_F(DailyLoginTest, TheDayIsCountedInThePlayersZoneAcrossDaylightSaving) {
    // The device reports UTC, so the results below come out right only if the zone in the player's
    // record decides the day.
    record().userTimeZone = "America/New_York";
    Start();
    // Saturday 2 November, noon in New York.
    ReturnAt(sys_days(year(2024) / 11 / 2) + 16h);
    manager->ClaimCurrentDayPrize();
    EXPECT_EQ(save().lastClaimedDay, 2);
    // 04:30 UTC is 00:30 on the 3rd while summer time lasts (it ends at 06:00 UTC that day).
    ReturnAt(sys_days(year(2024) / 11 / 3) + 4h + 30min);
    EXPECT_EQ(save().currentStreak, 1);
    manager->ClaimCurrentDayPrize();
    EXPECT_EQ(save().lastClaimedDay, 3);
    // 04:30 UTC on the 4th is 23:30 on the 3rd in winter time: still the same day.
    ReturnAt(sys_days(year(2024) / 11 / 4) + 4h + 30min);
    EXPECT_EQ(save().currentStreak, 1);
    // In winter time 05:30 UTC is 00:30 on the 4th, so the day changes here. Had the summer offset
    // been kept, it would have changed an hour earlier, at the check before.
    ReturnAt(sys_days(year(2024) / 11 / 4) + 5h + 30min);
    EXPECT_EQ(save().currentStreak, 2);
}

// The manager is created without a clock: the frame leaves it uninitialized and a claim does
// nothing. Once a clock exists, one frame is enough to initialize it, and a further time event
// must not announce that again.
TEST_F(DailyLoginTest, WaitsForTheClockBeforeItsFirstCheck) {
    manager = engine::GameObject::Create("login")->AddComponent<DailyLoginGiftsManager>();
    engine::Scene::Frame(0.016f);
    EXPECT_FALSE(manager->Initialized);
    manager->ClaimCurrentDayPrize();
    EXPECT_EQ(paid(), 0) << "no claim without a clock";
    EXPECT_FALSE(save().claimed);

    clock = engine::GameObject::Create("clock")->AddComponent<TimeKeeper>();
    engine::Scene::Frame(0.016f);
    EXPECT_TRUE(manager->Initialized);
    EXPECT_EQ(OnInitialized, 1);
    RaiseEvent(TimeKeeper::OnTimeLoaded);
    EXPECT_EQ(OnInitialized, 1) << "listens only until it has initialized";
}

TEST_F(DailyLoginTest, AShortTableOrADamagedStreakPaysNothingAndSaysWhere) {
    table.sourceFile = "content/MyResources/DailyLoginGiftsSO/login.json";
    table.prizes.resize(3);
    Start();
    // A streak of 3 points at the fourth prize, but the table now has three. The claim must leave
    // the prize unclaimed and log an error naming the table's file.
    record().loginGiftsSave = DailyLoginGiftsSave{0, 3, false, false};
    manager->ClaimCurrentDayPrize();
    EXPECT_FALSE(save().claimed);
    EXPECT_EQ(paid(), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "login.json: prizes"));

    // The prize is marked claimed on another day, so the check tries to move on from a streak of
    // 14 and has to begin again at 0.
    record().loginGiftsSave = DailyLoginGiftsSave{1, 14, true, false};  // past the cycle
    ReturnAt(utcNow);
    EXPECT_EQ(save(), DailyLoginGiftsSave{}) << "a new cycle rather than none";
}

}  // namespace
