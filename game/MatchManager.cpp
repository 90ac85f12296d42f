/*
 * Keeps the field filled as matches, challenges and bank mode come and go. Event handlers set the
 * mode, remove what stands there and call SpawnCreature, which reads the bank flag, the save
 * record and currentMatchMode to choose what to place and where. A finished summoning pays its
 * reward and spawns the next creature. A challenge passes through three handlers, started, ended
 * and continue, each subscribing to the next or dropping its own subscription. Spawning does not
 * clear the field itself, so handlers that replace something remove it first.
 */
#include "game/MatchManager.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/BankModeManager.h"
#include "game/Boss/Boss.h"
#include "game/CameraController.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/ShownRecordKeeper.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/MissionsManager.h"
#include "game/Player/PlayerController.h"
#include "game/SDK/ZTAnalytics.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
// Spawning is tried again and again with the same design data, so each distinct message is logged
// only the first time; insert reports whether the text was new.
void ReportOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) engine::Log::Error(message);
}

// Position in the design's object list, or -1 when there is no design or the object is not listed.
int ObjectIndex(const EnemyDataSO* object) {
    GameDesignSO* config = GameDesign::Config();
    if (!config) return -1;
    auto it = std::find(config->objects.begin(), config->objects.end(), object);
    return it == config->objects.end() ? -1 : static_cast<int>(it - config->objects.begin());
}

void SetX(engine::Transform& t, float x) {
    engine::Vector3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}
}  // namespace

engine::Transform* MatchManager::CreatureSpawnPoint() const {
    auto it = creatureSpawnPoint.find(currentMatchMode);
    return it == creatureSpawnPoint.end() ? nullptr : it->second;
}

void MatchManager::Awake() {
    LiveInstance<MatchManager>::Publish(this);
    // Published a second time under the interface through which creatures reach the match.
    CreatureMatch::Publish(this);
    subscriptions_.Add(ChallengeManager::OnChallengeStarted,
                       [this](ChallengeDataSO* c, MatchMode m) { OnChallengeStarted(c, m); });
    subscriptions_.Add(BankModeManager::OnBankModeStarted, [this] { OnBankModeStarted(); });
    // Captures nothing and looks the live manager up at each call, so the stored function never
    // holds a pointer to a destroyed one.
    ShownRecordKeeper::selectNewObject = [](EnemyDataSO* object) {
        if (MatchManager* match = MatchManager::Instance()) match->SelectNewObject(object);
    };
}

void MatchManager::Start() {
    SpawnCreature();
    // Announces the object actually placed; if spawning failed, nothing is announced.
    if (currentCreature) OnObjectChanged.Invoke(currentCreature->enemyDataSO);
}

void MatchManager::OnDestroy() {
    subscriptions_.Clear();
    // The ids named subscriptions that Clear has just ended; zero marks them as not subscribed.
    challengeEndedId_ = continueId_ = bankEndedId_ = 0;
    CreatureMatch::Withdraw(this);
    // Checked before withdrawing, while Instance() can still answer. If another manager is the
    // live one, the hook is left for it.
    if (Instance() == this) {
        LiveInstance<MatchManager>::Withdraw(this);
        ShownRecordKeeper::selectNewObject = nullptr;
    }
}

EnemyDataSO* MatchManager::SelectedObject() const {
    SaveLoadManager* save = SaveLoadManager::Instance();
    return save ? save->GetPlayerData().selectedObject.Value() : nullptr;
}

float MatchManager::PlayerX() const {
    PlayerController* player = PlayerController::Instance();
    return player ? player->transform().position().x : 0.0f;
}

float MatchManager::GroundY(float fallback) const {
    PlayerController* player = PlayerController::Instance();
    return player ? player->transform().position().y : fallback;
}

void MatchManager::CreatureDestroyed(Creature* creature) {
    // The comparison matters because a successor may already be in place: a late report from the
    // old creature must not clear the new one.
    if (currentCreature == creature) currentCreature = nullptr;
}

engine::GameObject* MatchManager::InstantiateTemplate(const std::string& name, engine::Transform* parent,
                                                      const char* plainName) {
    PrefabRegistry* registry = PrefabRegistry::Instance();
    if (registry && registry->Find(name)) return registry->Instantiate(name, parent);
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        engine::Log::Warning("MatchManager: no scene template named \"" + name + "\"; using the plain one");
    return registry ? registry->Instantiate(plainName, parent) : nullptr;
}

// Does not destroy the creature that stood there before; callers that replace one call
// RemoveCreature first. When there is no object or no spawn point it returns with currentCreature
// unchanged.
void MatchManager::SpawnCreature() {
    GameDesignSO* config = GameDesign::Config();
    // The bank object needs both the flag and the design; with no design loaded, the selected
    // object is used even in bank mode.
    EnemyDataSO* object = BankModeManager::Active() && config ? config->bankModeObject : SelectedObject();
    if (!object) {
        ReportOnce(BankModeManager::Active() ? "GameDesign.json: bankModeObject names no object"
                                             : "save record: selectedObject names no object");
        return;
    }
    engine::Transform* spawnPoint = CreatureSpawnPoint();
    if (!spawnPoint) {
        ReportOnce("MatchManager: no creature spawn point for this match mode");
        return;
    }
    engine::GameObject* go =
        InstantiateTemplate(object->enemyPrefab, spawnPoint, PrefabRegistry::plainCreature);
    Creature* creature = go ? go->GetComponent<Creature>() : nullptr;
    if (!creature) {
        ReportOnce(object->sourceFile + ": enemyPrefab \"" + object->enemyPrefab + "\" builds no creature");
        // A template that built something other than a creature is removed before the plain one is
        // tried, or it would stay under the spawn point.
        if (go) engine::GameObject::Destroy(go);
        go = InstantiateTemplate(PrefabRegistry::plainCreature, spawnPoint, PrefabRegistry::plainCreature);
        creature = go ? go->GetComponent<Creature>() : nullptr;
        if (!creature) return;
    }
    go->transform().localPosition = {0, 0, 0};

    // In a boss fight the framing belongs to the boss: SpawnBoss has already set the camera and
    // the player, and this would override it.
    if (currentMatchMode != MatchMode::bossFight) {
        if (CameraController* camera = CameraController::Instance())
            camera->SetCameraZoom(creature->cameraYPos, creature->cameraSize, false, 0);
        if (PlayerController* player = PlayerController::Instance())
            player->SetPlayerPosition(creature->cameraSize, false);
    }

    auto distance = creature->spawnDistanceFromPlayer.find(currentMatchMode);
    const float offset = distance == creature->spawnDistanceFromPlayer.end() ? 0.0f : distance->second;
    // Moves the parent, which carries the creature along at local zero. It comes after the player
    // has been placed, since the offset counts from the player: with the player at 2 and a
    // distance of 5 the spawn point goes to 7. A mode without an entry uses 0.
    SetX(*spawnPoint, PlayerX() + offset);
    if (pedestal) pedestal->SetPosition(spawnPoint->position());

    creature->enemyDataSO = object;
    currentCreature = creature;

    if (pedestal) {
        // A multiplier of 1.5 is the pedestal's natural size, giving scale 1; 3 gives 2.
        const float s = creature->circleSizeMultiplier / 1.5f;
        pedestal->localScale = {s, s, 0};
    }
}

// The boss comes from the selected object, while the challenge only goes to Setup, as null if it
// is not a boss fight. Without an object or a spawn point no boss is placed.
void MatchManager::SpawnBoss(ChallengeDataSO* challengeDataSO) {
    EnemyDataSO* object = SelectedObject();
    if (!object || !bossSpawnPoint) return;
    const std::string prefab = object->bossData ? object->bossData->bossPrefab : std::string();
    engine::GameObject* go = InstantiateTemplate(prefab, bossSpawnPoint, PrefabRegistry::plainBoss);
    Boss* boss = go ? go->GetComponent<Boss>() : nullptr;
    if (!boss) {
        ReportOnce(object->sourceFile + ": the boss template \"" + prefab + "\" builds no boss");
        if (go) engine::GameObject::Destroy(go);
        go = InstantiateTemplate(PrefabRegistry::plainBoss, bossSpawnPoint, PrefabRegistry::plainBoss);
        boss = go ? go->GetComponent<Boss>() : nullptr;
        if (!boss) return;
    }
    go->transform().localPosition = {0, 0, 0};
    currentBoss = boss;
    boss->Setup(dynamic_cast<BossFightChallengeSO*>(challengeDataSO), ObjectIndex(object));

    if (CameraController* camera = CameraController::Instance())
        camera->SetCameraZoom(boss->cameraYPos, boss->cameraSize, false, 0);
    if (PlayerController* player = PlayerController::Instance())
        player->SetPlayerPosition(boss->cameraSize, false);
    SetX(*bossSpawnPoint, PlayerX() + boss->spawnDistanceFromPlayer);
    lastAttackPointIndex = 0;
}

engine::Transform* MatchManager::AttackPoint() {
    if (!currentBoss || !currentBoss->attackPointsParent) return nullptr;
    const int count = currentBoss->attackPointsParent->childCount();
    if (count == 0) return nullptr;
    // The remainder is taken here as well, so an index left over from a boss with more points
    // stays in range: 4 with three points gives point 1, and the next call point 2. SpawnBoss
    // starts the turn again at 0.
    engine::Transform* point = currentBoss->attackPointsParent->GetChild(lastAttackPointIndex % count);
    lastAttackPointIndex = (lastAttackPointIndex + 1) % count;
    return point;
}

void MatchManager::SummoningCompleted(Creature* creature) {
    // Bank objects count towards no mission and pay nothing here; the next one is simply placed.
    if (!BankModeManager::Active()) {
        if (MissionsManager* missions = MissionsManager::Instance())
            missions->RefreshMissionSavaData(MissionDataSO::MissionType::objectsDestroy);
        ZTAnalytics::NewDesignEvent("Creature_Summoned:" + std::to_string(ObjectIndex(creature->enemyDataSO)),
                                    0);
        GiveReward(creature);
    }
    SpawnCreature();
}

void MatchManager::GiveReward(Creature* creature) {
    ShownRecordKeeper* resources = ShownRecordKeeper::Live();
    if (!resources || !creature->enemyDataSO) return;
    // Rewards yields the base amounts for the current save record, and each resource then applies
    // its own multiplier before the amount is added at the creature's position.
    for (const auto& [resource, amount] : creature->enemyDataSO->Rewards(SaveLoadManager::LiveRecord()))
        resources->AddResource(resource,
                               resource->MultipliedRewardValue(amount, SaveLoadManager::LiveRecord()),
                               creature->transform().position(), false, nullptr);
}

void MatchManager::SelectNewObject(EnemyDataSO* enemyDataSO) {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        // Written before spawning, because SpawnCreature reads the choice back from the save
        // record.
        save->GetPlayerData().selectedObject = enemyDataSO->GetSave();
        save->SetDirty();
    }
    RemoveCreature();
    SpawnCreature();
    OnObjectChanged.Invoke(enemyDataSO);
}

void MatchManager::RemoveCreature() {
    if (currentCreature) engine::GameObject::Destroy(currentCreature->gameObject());
    // Cleared at once, so the match no longer reports this creature even if the following spawn
    // fails.
    currentCreature = nullptr;
}

void MatchManager::RemoveBoss() {
    if (currentBoss) engine::GameObject::Destroy(currentBoss->gameObject());
    currentBoss = nullptr;
}

void MatchManager::OnChallengeStarted(ChallengeDataSO* challengeDataSO, MatchMode matchMode) {
    // Subscribes once, even if another challenge starts before this one has ended.
    if (!challengeEndedId_)
        challengeEndedId_ = subscriptions_.Add(
            ChallengeManager::OnChallengeEnded,
            [this](ChallengeDataSO* c, EnemyDataSO* e, bool won) { OnChallengeEnded(c, e, won); });
    // Set before any spawning, as the spawn point, the distance and the framing all depend on the
    // mode.
    currentMatchMode = matchMode;
    RemoveCreature();
    RemoveBoss();
    // Before SpawnCreature, so that the player is already where the boss fight puts him when the
    // creature's place is worked out.
    if (matchMode == MatchMode::bossFight) SpawnBoss(challengeDataSO);
    SpawnCreature();
}

void MatchManager::OnChallengeEnded(ChallengeDataSO*, EnemyDataSO*, bool) {
    subscriptions_.Drop(challengeEndedId_);
    // The mode is left as it is until the player continues, so BossFight() still answers for the
    // fight while the result is shown.
    if (!continueId_)
        continueId_ = subscriptions_.Add(ChallengeManager::OnContinueAfterChallengeEnded,
                                         [this] { OnContinueAfterChallengeEnded(); });
    // The boss stays while the result is shown.
    RemoveCreature();
}

void MatchManager::OnContinueAfterChallengeEnded() {
    subscriptions_.Drop(continueId_);
    // Back to normal before spawning, so the creature gets the normal spawn point and framing.
    currentMatchMode = MatchMode::normal;
    RemoveCreature();
    RemoveBoss();
    SpawnCreature();
}

void MatchManager::OnBankModeStarted() {
    // Announced before the flag is set, so this still places the selected object afresh.
    RemoveCreature();
    SpawnCreature();
    GameDesignSO* config = GameDesign::Config();
    // Listeners hear of the bank object already, or of null when no design is loaded.
    OnObjectChanged.Invoke(config ? config->bankModeObject : nullptr);
    if (!bankEndedId_)
        bankEndedId_ = subscriptions_.Add(BankModeManager::OnBankModeEnded, [this] { OnBankModeEnded(); });
}

void MatchManager::OnBankModeEnded() {
    subscriptions_.Drop(bankEndedId_);
    // The flag is still set here: one more bank object is placed, as an ordinary one.
    RemoveCreature();
    SpawnCreature();
    OnObjectChanged.Invoke(SelectedObject());
}
