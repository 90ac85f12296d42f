/*
 * Checks how TimeKeeper turns UTC into the player's local calendar, and which time zone it settles
 * on. The fixture replaces the UTC clock, the real-time clock and the device zone with functions
 * that read its own fields, so a test moves time or the device by assigning to a field. StartClock
 * then creates the component and runs one frame, after which the stored zone, the log and the
 * local time can be examined. The zone is chosen at that start, so fields and record that should
 * affect it must be set beforehand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/Utility/Time/TimeKeeper.h"
#include "tests/game/GameServicesFixture.h"

namespace {

using namespace std::chrono;
using date::sys_days;

// Rounds down to whole minutes, so expected texts need no seconds.
std::string Text(TimeKeeper::LocalTime t) {
    return date::format("%F %R", floor<minutes>(t));
}

class TimeKeeperTest : public ::testing::Test, protected GameServicesFixture {
protected:
    void SetUp() override {
        // The functions capture the fixture and read the field at call time; a later assignment in
        // a test takes effect without setting them again.
        engine::UtcClock::Set([this] { return utcNow; });
        TimeKeeper::deviceTimeZone = [this] { return deviceZone; };
        StartScene({});
        engine::Time::SetClock([this] { return realSeconds; });
    }
    // These hooks are static and hold a pointer to this fixture, so they must be cleared before it
    // is destroyed.
    void TearDown() override {
        StopScene();
        engine::UtcClock::Set(nullptr);
        engine::Time::SetClock(nullptr);
        TimeKeeper::deviceTimeZone = nullptr;
    }
    TimeKeeper* StartClock() {
        auto* clock = engine::GameObject::Create("clock")->AddComponent<TimeKeeper>();
        engine::Scene::Frame(0.016f);
        return clock;
    }

    // Noon UTC on a winter date: Berlin is one hour ahead then, which gives the 13:00 expected
    // below.
    system_clock::time_point utcNow = sys_days(date::year(2024) / 3 / 5) + 12h;
    double realSeconds = 0;
    std::string deviceZone = "Europe/Berlin";
};

TEST_F(TimeKeeperTest, FirstStartFixesTheDeviceZoneForGood) {
    int loaded = 0;
    // Subscribed before the clock starts, because the event is raised during the start and would
    // be missed afterwards.
    TimeKeeper::OnTimeLoaded.Subscribe([&] { ++loaded; });
    TimeKeeper* clock = StartClock();
    EXPECT_EQ(record().userTimeZone, "Europe/Berlin");
    saves->Flush();  // the frame's write runs on the writer thread
    EXPECT_TRUE(std::filesystem::exists(SaveLoadManager::FilePath())) << "the zone is saved";
    EXPECT_TRUE(clock->IsTimeLodaed);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Text(clock->GetCurrentDateTime()), "2024-03-05 13:00");

    // The device moves to another zone; the player's calendar stays where it was.
    engine::GameObject::Destroy(clock->gameObject());
    // A frame lets the destruction complete, and the flush then finishes pending writes, so none
    // can recreate the file once it is removed.
    engine::Scene::Frame(0.016f);
    saves->Flush();
    deviceZone = "Asia/Tokyo";
    // With the old file gone, its existence after the restart shows whether a new save was made.
    std::filesystem::remove(SaveLoadManager::FilePath());
    clock = StartClock();
    EXPECT_EQ(record().userTimeZone, "Europe/Berlin");
    EXPECT_FALSE(std::filesystem::exists(SaveLoadManager::FilePath())) << "nothing to save";
    EXPECT_EQ(Text(clock->GetCurrentDateTime()), "2024-03-05 13:00");
}

// The cases sit close to zone changes and to day, month and year ends. New York on 10 March is
// five hours behind at 06:30 UTC, giving 01:30, and four behind at 07:30, giving 03:30; the local
// hour from 02:00 is skipped.
TEST_F(TimeKeeperTest, ReadsTheZoneWithItsDaylightSavingRules) {
    struct Case {
        const char* zone;
        sys_days day;
        minutes utc;
        const char* local;
    };
    using date::year;
    const Case cases[] = {
        {"America/New_York", sys_days(year(2024) / 3 / 10), 6h + 30min,
         "2024-03-10 01:30"},  // EST, before the change
        {"America/New_York", sys_days(year(2024) / 3 / 10), 7h + 30min, "2024-03-10 03:30"},  // EDT, after it
        {"America/New_York", sys_days(year(2024) / 11 / 3), 4h + 30min,
         "2024-11-03 00:30"},  // still EDT: new day
        {"America/New_York", sys_days(year(2024) / 11 / 3), 6h + 30min, "2024-11-03 01:30"},  // EST again
        {"Europe/Berlin", sys_days(year(2024) / 3 / 30), 23h + 30min, "2024-03-31 00:30"},
        {"Asia/Tokyo", sys_days(year(2024) / 2 / 29), 23h + 30min, "2024-03-01 08:30"},  // leap day to March
        {"Asia/Kolkata", sys_days(year(2023) / 12 / 31), 18h + 45min, "2024-01-01 00:15"},
        {"Pacific/Pago_Pago", sys_days(year(2024) / 5 / 1), 5h, "2024-04-30 18:00"},
        {"UTC", sys_days(year(2024) / 1 / 31), 23h + 59min, "2024-01-31 23:59"},
    };
    for (const Case& c : cases) {
        record().userTimeZone = c.zone;
        utcNow = c.day + c.utc;
        TimeKeeper* clock = StartClock();
        EXPECT_EQ(Text(clock->GetCurrentDateTime()), c.local)
            << c.zone << " " << date::format("%F %R", utcNow);
        // The next case needs a clock of its own to pick up its zone, and a second one is refused
        // while the first lives.
        engine::GameObject::Destroy(clock->gameObject());
        engine::Scene::Frame(0.016f);
    }
}

TEST_F(TimeKeeperTest, FollowsRealTimeAndTheOffsetNotGameTime) {
    record().userTimeZone = "UTC";
    realSeconds = 10;
    TimeKeeper* clock = StartClock();
    EXPECT_EQ(Text(clock->GetCurrentDateTime()), "2024-03-05 12:00");
    // 46800 seconds after the start, which is 13 hours: 12:00 becomes 01:00 the next day. utcNow
    // stays put, so the advance comes from the real-time clock.
    realSeconds = 10 + 3600 * 13;
    engine::Time::timeScale = 0;
    EXPECT_EQ(Text(clock->GetCurrentDateTime()), "2024-03-06 01:00");
    EXPECT_EQ(TimeKeeper::DayOfMonth(clock->GetCurrentDateTime()), 6);
    // The time scale is static, so it is put back for code that runs later.
    engine::Time::timeScale = 1;
    // 1440 minutes is one day, added on top of the elapsed time; the running clock picks it up
    // without a restart.
    clock->offsetMinutes = 1440;
    EXPECT_EQ(Text(clock->GetCurrentDateTime()), "2024-03-07 01:00");
}

// The device zone serves as a fallback for reading the time, so 12:00 UTC shows as 21:00 in Tokyo,
// but it is not written over the stored text.
TEST_F(TimeKeeperTest, UnknownStoredZoneIsReportedKeptAndTheDeviceZoneUsed) {
    record().userTimeZone = "Mars/Olympus_Mons";
    deviceZone = "Asia/Tokyo";
    TimeKeeper* clock = StartClock();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "playerDataV2.dat: userTimeZone"));
    EXPECT_EQ(record().userTimeZone, "Mars/Olympus_Mons");
    EXPECT_TRUE(clock->IsTimeLodaed);
    EXPECT_EQ(Text(clock->GetCurrentDateTime()), "2024-03-05 21:00");
}

TEST_F(TimeKeeperTest, OnlyTheFirstClockStaysAndItOutlivesSceneLoads) {
    auto* parent = engine::GameObject::Create("parent");
    auto* first = engine::GameObject::Create("clock", &parent->transform())->AddComponent<TimeKeeper>();
    // The clock detaches itself from its parent as it is added, before a frame has run; as a root
    // object it does not go down with the parent when the scene is replaced.
    EXPECT_EQ(first->transform().parent(), nullptr);
    auto* second = engine::GameObject::Create("clock2")->AddComponent<TimeKeeper>();
    // The duplicate's whole game object is destroyed, not just the component, and this too happens
    // without waiting for a frame.
    EXPECT_TRUE(second->gameObject()->isDestroyed());
    EXPECT_EQ(TimeKeeper::Instance(), first);
    engine::Scene::Load([] {});
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(TimeKeeper::Instance(), first);
    EXPECT_FALSE(first->isDestroyed());
}

}  // namespace
