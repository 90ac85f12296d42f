/*
 * Creates the scene's objects in one pass and can report their live state as JSON. BuildGameScene
 * goes from data to screen: the content registry and design data, then the managers and the prefab
 * registry, the player and the match flow, and last the HUD with its popups. The order matters,
 * since later builders look up what earlier ones made, such as the design data or the HUD canvas.
 * DescribeGameState reaches the managers through their Instance accessors and goes on when one is
 * absent. A summon counter at file level joins the two: building resets it and the report reads
 * it.
 */
#include "game/Scene/GameScene.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/services/AdScreenBackend.h"
#include "engine/services/ZTMediation.h"
#include "engine/ui/Canvas.h"
#include "game/Audio/AudioContent.h"
#include "game/AutoPlayer/AutoPlayer.h"
#include "game/AutoPlayer/SessionCounters.h"
#include "game/BankModeManager.h"
#include "game/Boss/Boss.h"
#include "game/CameraController.h"
#include "game/ChallengeManager.h"
#include "game/ClickController.h"
#include "game/Creature/Creature.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/FeverModeManager.h"
#include "game/FreeGiftsManager.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/MatchManager.h"
#include "game/MissionsManager.h"
#include "game/Player/PlayerController.h"
#include "game/RandomBoxManager.h"
#include "game/Scene/AdScreenView.h"
#include "game/Scene/BackKey.h"
#include "game/Scene/BackgroundBuilder.h"
#include "game/Scene/BossTemplate.h"
#include "game/Scene/ChallengeScreenBuilder.h"
#include "game/Scene/CreatureTemplate.h"
#include "game/Scene/FieldEffects.h"
#include "game/Scene/HudBuilder.h"
#include "game/Scene/PlayerStatsPopupBuilder.h"
#include "game/Scene/PopupsBuilder.h"
#include "game/Scene/SceneVisuals.h"
#include "game/Scene/ScreenOpener.h"
#include "game/Scene/TabBarBuilder.h"
#include "game/Scene/TopBarBuilder.h"
#include "game/Scene/TutorialBuilder.h"
#include "game/Scene/UpgradesPopupBuilder.h"
#include "game/Scene/WizardRig.h"
#include "game/SettingsManager.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/SaveNoticesUI.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"
#include "game/Utility/Time/TimeKeeper.h"

namespace {
// Height of the ground line: the player and the four points of the match all stand on it, so
// changing it moves them together.
constexpr float kGroundY = -3.0f;

// File-level, so both survive a scene load, and BuildGameScene has to reset them itself. An id of
// 0 means that nothing is subscribed yet.
long creaturesSummoned = 0;
engine::SubscriptionId summonedCounter = 0;

const char* StateName(PlayerController::SummoningState state) {
    switch (state) {
        case PlayerController::SummoningState::idle:
            return "idle";
        case PlayerController::SummoningState::summoning:
            return "summoning";
        case PlayerController::SummoningState::exhaust:
            return "exhaust";
    }
    // Fallback for a value that no case above names, so the report still gets a string.
    return "?";
}

// Makes an empty object to mark a place and returns its transform; the position is local, so it is
// relative to the given parent.
engine::Transform* Point(const char* name, engine::Transform* parent, engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().localPosition = position;
    return &go->transform();
}
}  // namespace

void BuildGameScene(const GameSceneOptions& options) {
    using engine::GameObject;

    auto* registry = GameObject::Create("ScriptableSaveManager")->AddComponent<ScriptableSaveManager>();
    auto* design = GameObject::Create("GameDesign")->AddComponent<GameDesign>();
    // Both get the same directory, before the Awake call below; an empty option leaves each with
    // its own default.
    if (!options.contentDir.empty()) registry->contentDir = design->contentDir = options.contentDir;
    // The builders below read the design data while they lay the scene out (stat lists,
    // particles per grade), so the root is published now rather than with the load batch.
    design->Awake();
    GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();

    // The clock outlives a scene load on an object of its own: on a reload the new one goes,
    // and with it only itself.
    GameObject::Create("TimeKeeper")->AddComponent<TimeKeeper>()->offsetMinutes = options.offsetMinutes;
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<ResourcesManager>();
    // The HUD later searches the scene for this component to give it its message box, so it has to
    // exist before HudBuilder::Build runs.
    managers->AddComponent<ToastMessageUI>();
    managers->AddComponent<SaveNoticesUI>();
    managers->AddComponent<MissionsManager>();
    managers->AddComponent<RandomBoxManager>();
    managers->AddComponent<FreeGiftsManager>();
    managers->AddComponent<DailyLoginGiftsManager>();
    AudioContent::Build(managers, AudioContent::DefaultDir());
    // A player who muted the game starts muted: the saved settings apply before the first frame.
    managers->AddComponent<SettingsManager>();
    auto* prefabs = GameObject::Create("Prefabs", &managers->transform())->AddComponent<PrefabRegistry>();
    // An entry is a name with a builder function. The generic creature and boss go in first, so an
    // object that uses one of these names keeps the generic look.
    prefabs->Register(CreatureTemplate::name, &CreatureTemplate::Build);
    prefabs->Register(BossTemplate::name, &BossTemplate::Build);
    // The objects name templates of their own: the creature template with the object's rig,
    // the boss template with the boss's picture.
    if (GameDesignSO* config = GameDesign::Config()) {
        // A copy of the list, since the bank mode's object is appended to it; that one may be
        // unset, which the null check in the loop covers.
        std::vector<const EnemyDataSO*> objects(config->objects.begin(), config->objects.end());
        objects.push_back(config->bankModeObject);
        for (const EnemyDataSO* object : objects) {
            if (!object) continue;
            // The first object to use a template name decides its look: a second one with the same
            // name finds it registered and is passed over. An empty name registers nothing. The
            // builder holds a plain pointer to the object's data, which therefore has to outlive
            // it.
            if (!object->enemyPrefab.empty() && !prefabs->Find(object->enemyPrefab))
                prefabs->Register(object->enemyPrefab, [object](engine::Transform* p) {
                    return CreatureTemplate::BuildFor(p, object);
                });
            const BossDataSO* boss = object->bossData;
            // Here the builder takes along just the picture's name, so it needs neither the boss
            // data nor the object later.
            if (boss && !boss->bossPrefab.empty() && !prefabs->Find(boss->bossPrefab))
                prefabs->Register(boss->bossPrefab, [picture = boss->bossImage.name](engine::Transform* p) {
                    return BossTemplate::BuildWith(p, picture);
                });
        }
    }
    WizardRig::RegisterBeams(*prefabs);
    prefabs->Register(FieldEffects::hitParticle, &FieldEffects::BuildHitParticle);
    managers->AddComponent<ChallengeManager>();
    const char* devEnv = std::getenv("BEAMCALLER_DEV_KEYS");
    // The environment variable counts when it is exactly 1; unset or any other text leaves the
    // choice to the option. The null test comes first because strcmp must not get a null pointer.
    const bool devKeys = options.devKeys || (devEnv && std::strcmp(devEnv, "1") == 0);
    managers->AddComponent<FeverModeManager>()->devKeys = devKeys;
    managers->AddComponent<BankModeManager>()->devKeys = devKeys;
    GameObject::Create("CameraController")->AddComponent<CameraController>();

    GameObject* wizard = GameObject::Create("Player");
    wizard->transform().localPosition = {0, kGroundY, 0};
    wizard->AddComponent<PlayerController>();
    WizardRig::Build(wizard);

    GameObject::Create("ClickController")->AddComponent<ClickController>();
    GameObject::Create("BackKey")->AddComponent<BackKey>();

    GameObject* field = GameObject::Create("MatchManager");
    auto* match = field->AddComponent<MatchManager>();
    // The points are children of the match object and start at one spot, x 0 on the ground line;
    // the two creature points are kept by match mode.
    match->creatureSpawnPoint[MatchMode::normal] =
        Point("CreatureSpawnPoint", &field->transform(), {0, kGroundY, 0});
    match->creatureSpawnPoint[MatchMode::bossFight] =
        Point("BossFightSpawnPoint", &field->transform(), {0, kGroundY, 0});
    match->bossSpawnPoint = Point("BossSpawnPoint", &field->transform(), {0, kGroundY, 0});
    match->pedestal = Point("Pedestal", &field->transform(), {0, kGroundY, 0});
    match->hitParticle = FieldEffects::hitParticle;

    if (options.autoplay) GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    GameObject::Create("SessionCounters")->AddComponent<SessionCounters>();
    // Headless runs draw nothing; the window and screenshots get the placeholder look.
    if (!options.headless) GameObject::Create("SceneVisuals")->AddComponent<SceneVisuals>();
    BackgroundBuilder::Build();
    // Built before the other popups, whose builder hands these buttons the popups they open.
    engine::Canvas* hud = HudBuilder::Build();
    // Kept in a variable because three later builders need it: the HUD button, the player stats
    // popup and the tab bar.
    GameObject* upgradesPopup = UpgradesPopupBuilder::Build();
    UpgradesPopupBuilder::BuildHudButton(&hud->transform(), upgradesPopup);
    PlayerStatsPopupBuilder::Build(upgradesPopup);
    TabBarBuilder::Build(upgradesPopup);
    ChallengeScreenBuilder::Build();
    // Headless runs keep the frames too: the experience frame is what makes experience level up.
    HudBuilder::RegisterGroup(UIType::topBar, TopBarBuilder::Build()->gameObject());
    PopupsBuilder::Build(50, options.saveFileMenu);
    // An autoplayed new player would stall at the first dimmed overlay without following it.
    TutorialBuilder::Build(managers, options.autoplay || options.tutorial);
    if (options.adScreen) AdScreenView::Build();
    if (!options.openScreen.empty())
        GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>()->screen = options.openScreen;

    // A second build in the same process starts counting from zero. The old handler has to go
    // first, or each summoned creature would be counted twice.
    creaturesSummoned = 0;
    if (summonedCounter) Creature::OnCreatureSummoned.Unsubscribe(summonedCounter);
    summonedCounter = Creature::OnCreatureSummoned.Subscribe([](Creature*) { ++creaturesSummoned; });
}

nlohmann::json DescribeGameState() {
    nlohmann::json state = nlohmann::json::object();
    state["frame"] = engine::Time::frameCount();
    state["time"] = engine::Time::time();

    if (PlayerController* player = PlayerController::Instance()) {
        state["player"] = {
            {"state", StateName(player->summoningState)},
            {"stamina", static_cast<double>(player->stamina)},
            {"staminaMax", static_cast<double>(player->StaminaMax())},
            {"staminaNormalized", player->StaminaNomalized()},
            {"isSummoning", player->isSummoning},
        };
    }

    // Stays null in the report when there is no match, no creature or a creature without data, so
    // the key is there in every case.
    nlohmann::json object = nullptr;
    if (MatchManager* match = MatchManager::Instance()) {
        state["matchMode"] = match->currentMatchMode == MatchMode::bossFight ? "bossFight" : "normal";
        // The index and the hit points are worked out with the live save record passed in, so they
        // fit the player's present progress.
        if (Creature* creature = match->currentCreature; creature && creature->enemyDataSO) {
            object = {
                {"index", creature->enemyDataSO->Index(SaveLoadManager::LiveRecord())},
                {"name", creature->enemyDataSO->enemyName},
                {"progress", creature->NormalizedSummoning()},
                {"summoningValue", static_cast<double>(creature->summoningValue)},
                {"hp", static_cast<double>(creature->enemyDataSO->Hp(SaveLoadManager::LiveRecord()))},
            };
        }
    }
    state["object"] = object;

    if (ChallengeManager* challenge = ChallengeManager::Instance()) {
        state["challenge"] = {
            {"started", challenge->challengeStarted},
            {"won", challenge->challengeWon},
            {"lost", challenge->challengeLost},
            {"mode", challenge->currentChallengeMode == MatchMode::bossFight ? "bossFight" : "normal"},
            {"level", challenge->currentChallengeLevel},
            {"objectIndex", challenge->currentChallengeObjectIndex},
            {"timer", challenge->challengeTimer},
            {"cooldown", challenge->cooldownTimer},
            {"destroyed", challenge->destroyedObjectCounter},
        };
        // The boss's hit points go into the challenge section written just above, which is why
        // this sits inside the same block; without a boss the key is missing.
        if (MatchManager* match = MatchManager::Instance(); match && match->currentBoss)
            state["challenge"]["bossHp"] = static_cast<double>(match->currentBoss->currentHp);
    }
    // Tells the ad modes apart by the backend now in place rather than by the options; whatever is
    // not an AdScreenBackend reads as instant.
    state["ads"] =
        dynamic_cast<engine::AdScreenBackend*>(&engine::ZTMediation::backend()) ? "screen" : "instant";
    state["feverModeActive"] = FeverModeManager::Active();
    state["bankModeActive"] = BankModeManager::Active();

    nlohmann::json resources = nlohmann::json::object();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        PlayerData& record = save->GetPlayerData();
        state["playerLevel"] = record.playerLevel;
        for (const auto& [key, amount] : record.resources) {
            ResourceDataSO* resource = key.Value();
            // The display name comes first, then the asset's own name; a key that leads to no
            // resource is shown by its GUID, so its amount still appears.
            std::string name =
                resource ? (resource->resourceName.empty() ? resource->name : resource->resourceName)
                         : key.Guid();
            resources[name] = static_cast<double>(amount);
        }
    }
    state["resources"] = resources;
    state["creaturesSummoned"] = creaturesSummoned;
    SessionCounters::Describe(state);
    if (TutorialManager* tutorial = TutorialManager::Instance())
        state["tutorialPhase"] = tutorial->currentTutorialPhase;
    return state;
}
