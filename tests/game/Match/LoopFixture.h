/*
 * Gives the tests of the summoning loop a small play field with known numbers and the means to
 * step it. SetUp makes only the data and the save record; BuildPlay then creates the components
 * and runs the first frame. Between the two a test can still change objects, stats and saved
 * values that have to be in place from the start. After that, Frame, Hold and Release move time
 * forward, and the outcome is read from the components, the record or the event log.
 */
#pragma once
// The summoning loop on a scene built in memory: one object, the wizard with fixed stats,
// the pointer reader and the match flow, stepped on a fixed frame time. Events of the loop
// are written to `events` in the order they are raised.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/Boss/Boss.h"
#include "game/ChallengeManager.h"
#include "game/ClickController.h"
#include "game/Creature/Creature.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Kit/UIHitTest.h"
#include "game/MatchManager.h"
#include "game/Player/PlayerController.h"
#include "game/Scene/BossTemplate.h"
#include "game/Scene/CreatureTemplate.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "tests/game/SceneFixture.h"

class LoopFixture : public SceneFixture {
protected:
    static constexpr float dt = 0.02f;

    // The order matters: the lists are emptied before Stat and Object fill them again, and gold
    // has to exist before Object enters it as a reward. Super summons have chance 0 and stamina
    // does not recover, so neither disturbs a test that does not ask for it.
    void SetUp() override {
        SceneFixture::SetUp();
        // Table tests set the scene up again for each case.
        config.objects.clear();
        config.playerStats = {};
        config.bankModeObject = nullptr;
        events.clear();
        gold = &Make<ResourceDataSO>("gold");
        gold->resourceName = "Gold";
        pullPower = &Stat<SummonPowerStatSO>("pull", PlayerStatType::pullPower, 10);
        superPower = &Stat<SuperSummonPowerStatSO>("super", PlayerStatType::superPullPower, 3);
        superChance = &Stat<SuperSummonProbabilityStatSO>("chance", PlayerStatType::superPullProbability, 0);
        staminaStat = &Stat<StaminaStatSO>("stamina", PlayerStatType::stamina, 100);
        recovery = &Stat<StaminaRecoveryStatSO>("recovery", PlayerStatType::staminaRecovery, 0);
        object = &Object("rock", 1000, 10);
        record().resources[Key(*gold)] = 0;
        record().selectedObject = Key(*object);
    }

    void TearDown() override {
        // The hit test is set statically, so one left behind by a test would carry over into the
        // next.
        UIHitTest::SetTest(nullptr);
        SceneFixture::TearDown();
    }

    template <class T>
    T& Stat(const std::string& guid, PlayerStatType type, float value) {
        // Registers the stat in both places a lookup needs: the config under its type and the save
        // record at level 0. A second stat of the same type takes the place of the first in the
        // config.
        T& stat = Make<T>(guid);
        stat.statName = guid;
        stat.statValueBase = value;
        config.playerStats[type] = &stat;
        // The cast makes Key work on the base type, so the entry has the same kind of key whatever
        // T is.
        record().playerStatsLevel[Key(static_cast<PlayerStatDataSO&>(stat))] = 0;
        return stat;
    }

    EnemyDataSO& Object(const std::string& guid, float hp, int goldReward) {
        // The reward grow factor of 1 keeps rewards at their base value from one summon to the
        // next. The object joins the end of the list, and a test may call this after BuildPlay to
        // add another.
        EnemyDataSO& e = Make<EnemyDataSO>(guid);
        e.enemyName = guid;
        e.enemyPrefab = CreatureTemplate::name;
        e.baseDefense = hp;
        e.baseRewards[gold] = goldReward;
        e.rewardsGrowFactor[gold] = 1;
        config.objects.push_back(&e);
        return e;
    }

    // The play field; the first frame places the object and fills the stamina.
    void BuildPlay() {
        resources = engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
        toast = engine::GameObject::Create("toast")->AddComponent<ToastMessageUI>();
        prefabs = engine::GameObject::Create("prefabs")->AddComponent<PrefabRegistry>();
        // Templates are looked up by the name in enemyPrefab, so they have to be registered before
        // the first frame places an object.
        prefabs->Register(CreatureTemplate::name, &CreatureTemplate::Build);
        prefabs->Register(BossTemplate::name, &BossTemplate::Build);
        engine::GameObject* wizard = engine::GameObject::Create("Player");
        wizard->transform().localPosition = {0, -3, 0};
        player = wizard->AddComponent<PlayerController>();
        click = engine::GameObject::Create("click")->AddComponent<ClickController>();
        engine::GameObject* field = engine::GameObject::Create("match");
        match = field->AddComponent<MatchManager>();
        // The x given here is only a start: the match moves the points to the player's x plus the
        // distance set by the creature or the boss. The height is the same as the wizard's.
        match->creatureSpawnPoint[MatchMode::normal] = Point("spawn", {0, -3, 0});
        match->creatureSpawnPoint[MatchMode::bossFight] = Point("bossFightSpawn", {0, -3, 0});
        match->bossSpawnPoint = Point("bossSpawn", {0, -3, 0});
        match->pedestal = Point("pedestal", {0, -3, 0});
        // Subscribed before the first frame, so the log also holds what that frame raises. Tests
        // that care only about later events clear it first.
        Record();
        Frame();
    }

    engine::Transform* Point(const char* name, engine::Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().localPosition = position;
        return &go->transform();
    }

    void Record() {
        // Makes a handler that ignores its arguments, so one form fits events of every signature.
        // It takes the name by value because the handler outlives this call, and it holds the
        // fixture's pointer, so no event may be raised to it once the fixture is gone.
        auto log = [this](std::string what) { return [this, what](auto&&...) { events.push_back(what); }; };
        PlayerController::OnSummonStart.Subscribe(log("start"));
        PlayerController::OnSummonDpsTimer.Subscribe(log("dps"));
        PlayerController::OnSummonEnd.Subscribe(log("end"));
        PlayerController::OnExhaustEnter.Subscribe(log("exhaustEnter"));
        PlayerController::OnExhaustExit.Subscribe(log("exhaustExit"));
        Creature::OnCreatureSpawned.Subscribe(log("spawned"));
        Creature::OnCreatureSummoned.Subscribe(log("summoned"));
        ResourcesManager::OnResourcesUpdated.Subscribe(log("resources"));
        MatchManager::OnObjectChanged.Subscribe(log("objectChanged"));
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Scene::Frame(dt);
    }
    void Hold(int frames = 1) {
        // The pointer is set once and stays down after the last frame, so a later Frame goes on
        // holding until Release is called.
        engine::Input::SetPointer(true, {100, 100});
        Frame(frames);
    }
    void Release(int frames = 1) {
        engine::Input::SetPointer(false, {100, 100});
        Frame(frames);
    }
    // Frames until the predicate holds; gives up after `limit`.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        // The predicate is asked before the first frame, so the result is 0 if it holds already.
        // Running into the limit raises no failure; the caller has to check the outcome itself.
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    // Holds the pointer frame by frame until the predicate holds after a frame.
    template <class F>
    int HoldUntil(F done, int limit = 2000) {
        int n = 0;
        // Unlike FramesUntil this steps at least one frame before asking, so the pointer is down
        // even if the predicate holds from the start.
        do {
            Hold();
            ++n;
        } while (!done() && n < limit);
        return n;
    }

    int Count(const std::string& what) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e == what;
        return n;
    }
    // The events without the per-frame noise of damage cycles.
    std::vector<std::string> Milestones() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "dps") out.push_back(e);
        return out;
    }

    // Needs BuildPlay first. The result can be null or another creature after any frame or event,
    // so a test that follows one creature keeps its own pointer.
    Creature* Current() const { return match->currentCreature; }

    // Data made afresh by each SetUp. The stats are held by their base type, which is enough to
    // change their values.
    ResourceDataSO* gold = nullptr;
    PlayerStatDataSO* pullPower = nullptr;
    PlayerStatDataSO* superPower = nullptr;
    PlayerStatDataSO* superChance = nullptr;
    PlayerStatDataSO* staminaStat = nullptr;
    PlayerStatDataSO* recovery = nullptr;
    EnemyDataSO* object = nullptr;

    // Filled in by BuildPlay and null in a test that has not called it.
    ResourcesManager* resources = nullptr;
    ToastMessageUI* toast = nullptr;
    PrefabRegistry* prefabs = nullptr;
    PlayerController* player = nullptr;
    ClickController* click = nullptr;
    MatchManager* match = nullptr;
    std::vector<std::string> events;
};
