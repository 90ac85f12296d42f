/*
 * Checks how missions count progress, when they can be claimed, what a claim pays and what their
 * subtitles say. Progress lives in the player record as a current and a claimed value per mission;
 * the manager raises the current value and announces it, while a claim pays through a record
 * keeper and moves the claimed value on to the next target. The fixture builds one mission of each
 * tested kind against a shared live record, and tests either drive the manager or write the record
 * directly. Later assertions in a test often build on totals left by earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Engine.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Missions/DestroyObjectMissionDataSO.h"
#include "game/Data/Missions/LevelMissionDataSO.h"
#include "game/Data/Missions/ObjectChallengeMissionDataSO.h"
#include "game/Data/Missions/PlayTimeMissionDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Data/Missions/WatchAdsMissionDataSO.h"
#include "game/Data/RecordKeeper.h"
#include "game/MissionsManager.h"
#include "game/SDK/AdsManager.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SceneFixture.h"

namespace {

using Type = MissionDataSO::MissionType;

// One mission of each kind paying gems, three objects, and the managers that pay and count.
class MissionsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        gems = &Make<ResourceDataSO>("gems");
        for (const char* id : {"pebble", "crate", "troll"}) {
            EnemyDataSO& object = Make<EnemyDataSO>(id);
            object.enemyName = std::string("The ") + id;
            config.objects.push_back(&object);
        }
        level = &Add<LevelMissionDataSO>(Type::playerLevel, 5);
        challenge = &Add<ObjectChallengeMissionDataSO>(Type::objectChallenge, 0);
        destroy = &Add<DestroyObjectMissionDataSO>(Type::objectsDestroy, 100);
        boxes = &Add<RandomBoxOpenMissionDataSO>(Type::randomBoxOpen, 10);
        ads = &Add<WatchAdsMissionDataSO>(Type::watchAds, 3);
        playTime = &Add<PlayTimeMissionDataSO>(Type::playtime, 60);
        // Targets for the first three claims; after them the regular step of 60 is added to the
        // last one.
        playTime->missionStep = {5, 15, 30};
        engine::GameObject* managers = engine::GameObject::Create("managers");
        managers->AddComponent<ResourcesManager>();
        missions = managers->AddComponent<MissionsManager>();
        // The events are static and outlive the fixture, while the handlers capture this, so
        // TearDown has to drop them.
        subs.Add(MissionsManager::OnMissionValueRefreshed, [this] { ++refreshed; });
        subs.Add(MissionsManager::OnMissionClaimed, [this] { ++claimed; });
    }
    void TearDown() override {
        // Unsubscribing comes first, so nothing raised while the scene is taken down can reach the
        // counters.
        subs.Clear();
        SceneFixture::TearDown();
    }

    // Registers a mission under its type in the config and gives it a zeroed entry in the live
    // record. The entry is keyed as a MissionDataSO, the type through which Save looks it up.
    template <class T>
    T& Add(Type type, int step) {
        T& mission = Make<T>(std::string(engine::EnumName(type)));
        mission.rewardCurrency = gems;
        mission.rewardAmount = 7;
        mission.nextMissionStep = step;
        config.missions[type] = &mission;
        record().missions[Key<MissionDataSO>(mission)] = {};
        return mission;
    }
    // Uses at, so a missing entry throws and fails the test instead of being created silently.
    MissionDataSO::MissionSaveData& Save(const MissionDataSO& m) { return record().missions.at(Key(m)); }
    double Gems() { return record().resources[Key(*gems)].value; }
    // Claims while possible; returns the targets claimed.
    std::vector<int> ClaimAll(MissionDataSO& m) {
        std::vector<int> targets;
        // The limit of 20 ends the loop if a claim should fail to move the target on.
        while (m.CanClaimMission(SaveLoadManager::LiveRecord()) && targets.size() < 20) {
            // Read before the claim, because claiming changes the target.
            targets.push_back(m.ValueToReach(SaveLoadManager::LiveRecord()));
            m.ClaimMission(ResourcesManager::LiveKeeper());
        }
        return targets;
    }

    ResourceDataSO* gems = nullptr;
    LevelMissionDataSO* level = nullptr;
    ObjectChallengeMissionDataSO* challenge = nullptr;
    DestroyObjectMissionDataSO* destroy = nullptr;
    RandomBoxOpenMissionDataSO* boxes = nullptr;
    WatchAdsMissionDataSO* ads = nullptr;
    PlayTimeMissionDataSO* playTime = nullptr;
    MissionsManager* missions = nullptr;
    engine::Subscriptions subs;
    int refreshed = 0, claimed = 0;
};

TEST_F(MissionsTest, CountingMissionsKeepTheOvershootWhenClaimed) {
    struct Case {
        Type type;
        MissionDataSO* mission;
        int step;
    };
    for (const Case& c : {Case{Type::objectsDestroy, destroy, 100}, Case{Type::randomBoxOpen, boxes, 10},
                          Case{Type::watchAds, ads, 3}}) {
        SCOPED_TRACE(engine::EnumName(c.type));
        c.mission->nextMissionStep = c.step;
        EXPECT_EQ(c.mission->Subtitle(SaveLoadManager::LiveRecord()), "0/" + std::to_string(c.step));
        // Whole-number division: 100 gives 130 and 10 gives 13, but 3 gives 3 + 9 / 10 = 3, so the
        // video mission lands exactly on its target.
        const int overshoot = c.step + c.step * 3 / 10;
        // One call counts one step of progress and raises one refresh event.
        for (int i = 0; i < overshoot; ++i) missions->RefreshMissionSavaData(c.type);
        EXPECT_TRUE(c.mission->CanClaimMission(SaveLoadManager::LiveRecord()));
        // The three missions pay into the same gems, so the reward is measured as a difference.
        const double before = Gems();
        c.mission->ClaimMission(ResourcesManager::LiveKeeper());
        EXPECT_EQ(Gems(), before + 7) << "the reward as it stands, no acquisition stat";
        // The claim takes nothing off the progress and raises the target instead: 130/100 becomes
        // 130/200.
        EXPECT_EQ(c.mission->Subtitle(SaveLoadManager::LiveRecord()),
                  std::to_string(overshoot) + "/" + std::to_string(2 * c.step));
        EXPECT_FALSE(c.mission->CanClaimMission(SaveLoadManager::LiveRecord()));
    }
    EXPECT_EQ(claimed, 3);
    // The counters run on through the three cases, giving 146 refreshes.
    EXPECT_EQ(refreshed, 130 + 13 + 3);
    EXPECT_TRUE(saves->IsDirty());
}

// A mission works on the record it is handed: a record of its own (the simulator's) is paid
// and moved, the live one is left as it was, and the claim is announced all the same.
TEST_F(MissionsTest, AClaimOnAnotherRecordPaysThatRecordAlone) {
    PlayerData other;
    int marks = 0;
    // The callback stands in for marking the record as changed, so marks counts how often a claim
    // reports a change.
    BareRecordKeeper keeper(other, [&] { ++marks; });
    // A full copy, so the comparison at the end would notice a change to any compared field, not
    // just to the gems.
    const PlayerData liveBefore = record();
    for (MissionDataSO* m : {static_cast<MissionDataSO*>(destroy), static_cast<MissionDataSO*>(level)}) {
        SCOPED_TRACE(m->name);
        // Progress is written both as the mission's own count and as the player level, so one loop
        // body serves a counting mission and the level mission.
        other.missions[Key(*m)].currentValue = m->nextMissionStep;
        other.playerLevel = m->nextMissionStep;
        ASSERT_TRUE(m->CanClaimMission(&other));
        m->ClaimMission(&keeper);
        EXPECT_EQ(other.missions.at(Key(*m)).claimedValue, m->nextMissionStep);
        EXPECT_FALSE(m->CanClaimMission(&other));
    }
    // Two claims of 7 gems each.
    EXPECT_EQ(other.resources.at(Key(*gems)).value, 14);
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(claimed, 2);
    EXPECT_TRUE(record() == liveBefore);
    EXPECT_EQ(destroy->CurrentValue(nullptr), 0) << "no record holds nothing";
}

TEST_F(MissionsTest, ProgressFarPastTheTargetClaimsOneStepAtATime) {
    Save(*destroy).currentValue = 350;
    // After 300 the next target is 400, which 350 does not reach.
    EXPECT_EQ(ClaimAll(*destroy), (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(claimed, 3);
    EXPECT_EQ(Gems(), 21);
    EXPECT_EQ(destroy->Subtitle(SaveLoadManager::LiveRecord()), "350/400");
}

TEST_F(MissionsTest, LevelMissionFollowsThePlayerLevelAndShowsItFromOne) {
    // Levels are stored from 0 and shown from 1, so the target 5 reads as 6; after claims at 5 and
    // 10 the next target 15 reads as 16.
    EXPECT_EQ(level->Subtitle(SaveLoadManager::LiveRecord()), "Reach level: 6");
    record().playerLevel = 11;
    missions->RefreshMissionSavaData(Type::playerLevel);
    EXPECT_EQ(Save(*level).currentValue, 11);
    EXPECT_EQ(ClaimAll(*level), (std::vector<int>{5, 10}));
    EXPECT_EQ(level->Subtitle(SaveLoadManager::LiveRecord()), "Reach level: 16");
}

TEST_F(MissionsTest, EachLevelGainedRefreshesTheLevelMission) {
    ResourceDataSO& exp = Make<ResourceDataSO>("exp");
    config.playerExperience = {10};
    record().resources[Key(exp)] = 40;  // 10 then 30: two levels
    std::vector<int> seen;
    subs.Add(MissionsManager::OnMissionValueRefreshed, [&] { seen.push_back(Save(*level).currentValue); });
    config.UpdatePlayerLevel(&exp, ResourcesManager::LiveKeeper());
    EXPECT_EQ(record().playerLevel, 2);
    // The saved value is read inside the event, so this shows that the record is updated before
    // the announcement and that two levels gained in one call are announced one by one.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(MissionsTest, ObjectChallengeClaimsOncePerObjectInListOrder) {
    // Writes the save entry of the object at list position i; a challenge level of 0 means
    // unlocked with no challenge won.
    auto unlock = [&](int i, int challengeLevel) {
        record().unlockedObjects[Key(*config.objects[i])] = EnemyDataSO::EnemySaveData(challengeLevel);
    };
    unlock(0, 0);
    EXPECT_FALSE(challenge->CanClaimMission(SaveLoadManager::LiveRecord()))
        << "no challenge of the first object won yet";
    EXPECT_EQ(challenge->Subtitle(SaveLoadManager::LiveRecord()),
              "Succeed in the creature challenge: The pebble");

    unlock(0, 1);
    unlock(1, 0);
    missions->RefreshMissionSavaData(Type::objectChallenge);
    EXPECT_EQ(Save(*challenge).currentValue, 1) << "follows the object unlocked last";
    // For this mission the claimed value is a position in the object list. The claim for position
    // 0 moves it to 1, where the crate has no win yet, so the loop stops.
    EXPECT_EQ(ClaimAll(*challenge), (std::vector<int>{0}));
    EXPECT_EQ(challenge->Subtitle(SaveLoadManager::LiveRecord()),
              "Succeed in the creature challenge: The crate");

    unlock(1, 2);
    unlock(2, 1);
    // The crate's challenge level of 2 still pays once; the second claim is the troll's.
    EXPECT_EQ(ClaimAll(*challenge).size(), 2u);
    // Equal to the number of objects, so there is no object left to look up and the subtitle has
    // to come out empty.
    EXPECT_EQ(Save(*challenge).claimedValue, 3);
    EXPECT_FALSE(challenge->CanClaimMission(SaveLoadManager::LiveRecord())) << "past the end of the list";
    EXPECT_EQ(challenge->Subtitle(SaveLoadManager::LiveRecord()), "");

    // With a step the text names an object ahead of the one the claim checks.
    Save(*challenge).claimedValue = 0;
    challenge->nextMissionStep = 1;
    EXPECT_EQ(challenge->Subtitle(SaveLoadManager::LiveRecord()),
              "Succeed in the creature challenge: The crate");
    EXPECT_TRUE(challenge->CanClaimMission(SaveLoadManager::LiveRecord()));
}

TEST_F(MissionsTest, PlayTimeTargetsFollowTheStepsThenTheRegularStep) {
    Save(*playTime).currentValue = 1000;
    // The last target is 30 + 16 * 60 = 990, as 1050 lies beyond 1000. That makes 19 claims, one
    // below the limit in ClaimAll, so a larger starting value would be cut short there.
    EXPECT_EQ(ClaimAll(*playTime), (std::vector<int>{5, 15, 30, 90, 150, 210, 270, 330, 390, 450, 510, 570,
                                                     630, 690, 750, 810, 870, 930, 990}));
}

TEST_F(MissionsTest, PlayTimeSubtitleShowsWholeHoursAndTheTargetsMinutes) {
    struct Case {
        int current;
        std::vector<int> steps;
        int claimed;
        const char* expected;
    };
    const Case cases[] = {
        {75, {120}, 0, "1h15m/2h0m"},      {30, {45}, 0, "30m/45m"},          {0, {5}, 0, "0m/5m"},
        {89, {}, 30, "1h29m/1h30m"},  // one minute short of the target
        {1439, {1440}, 0, "23h59m/24h0m"}, {1500, {1530}, 0, "25h0m/25h30m"},  // a day is 24h, not 0h
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        playTime->missionStep = c.steps;
        // The current value comes first, then the claimed one. With 30 claimed and no steps left,
        // the target is 30 + 60 = 90, shown as 1h30m.
        Save(*playTime) = {c.current, c.claimed};
        EXPECT_EQ(playTime->Subtitle(SaveLoadManager::LiveRecord()), c.expected);
    }
}

TEST_F(MissionsTest, PlayClockCountsWholeMinutesOfScaledTime) {
    // 119 s make one whole minute with 59 s carried over, so a single further second completes the
    // next.
    for (int i = 0; i < 119; ++i) engine::Scene::Frame(1.0f);
    EXPECT_EQ(Save(*playTime).currentValue, 1);
    engine::Scene::Frame(1.0f);
    EXPECT_EQ(Save(*playTime).currentValue, 2);
    // The event comes once per counted minute, not once per frame.
    EXPECT_EQ(refreshed, 2);
    // One minute per frame at most; a long frame's rest comes later.
    engine::Scene::Frame(150.0f);
    // Of the 150 s one minute is counted and 90 s stay on the clock.
    EXPECT_EQ(Save(*playTime).currentValue, 3);
    engine::Scene::Frame(0.0f);
    // Even a frame of no length counts a minute out of the 90 s waiting, leaving 30 s.
    EXPECT_EQ(Save(*playTime).currentValue, 4);
}

TEST_F(MissionsTest, WatchedVideosCountWhileTheManagerLives) {
    AdsManager::RewardGranted();
    AdsManager::RewardGranted();
    EXPECT_EQ(Save(*ads).currentValue, 2);
    engine::Component::Destroy(missions);
    // Lets the destruction go through before the instance is checked; with no length, the frame
    // adds nothing to the play clock.
    engine::Scene::Frame(0.0f);
    EXPECT_EQ(MissionsManager::Instance(), nullptr);
    AdsManager::RewardGranted();
    EXPECT_EQ(Save(*ads).currentValue, 2);
}

TEST_F(MissionsTest, RefreshMarksTheRecordAndAnnouncesIt) {
    // Clears the changed mark left by the setup, so the check below shows the effect of the
    // refresh alone.
    saves->WriteIfDirty();
    missions->RefreshMissionSavaData(Type::randomBoxOpen);
    EXPECT_TRUE(saves->IsDirty());
    EXPECT_EQ(refreshed, 1);

    // A record from before the mission existed starts it at 0.
    record().missions = {};
    missions->RefreshMissionSavaData(Type::watchAds);
    // The entry is created at 0 and then counted up, and Save would throw had it not been added.
    EXPECT_EQ(Save(*ads).currentValue, 1);

    // A type without an asset is reported, not refreshed.
    missions->RefreshMissionSavaData(Type::monsterEvolution);
    // One refresh for the boxes and one for the videos; the unknown type adds none.
    EXPECT_EQ(refreshed, 2);
    EXPECT_FALSE(engine::Log::Captured().empty());
}

}  // namespace
