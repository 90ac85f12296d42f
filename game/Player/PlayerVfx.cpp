/*
 * Drives the effects around the wizard from events raised by creatures, the player controller and
 * equipment changes. RefreshBeam builds the beam of the equipped rod and picks the particles of
 * its grade; the summon events then start and stop both. While a summon runs, Update keeps the
 * hands' aims and the beam on the creature's current fragment. Each summoned creature starts two
 * routines, one for confetti and one for a compliment or a boss-fight combo, and these hold
 * creatures by weak handle across their waits.
 */
#include "game/Player/PlayerVfx.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Creature/Creature.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/Data/Equippables/EquippableChanges.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/MatchManager.h"
#include "game/Player/BeamVfx.h"
#include "game/Player/PlayerController.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
// Null both without a save manager and with nothing equipped in the rod's category.
EquippableDataSO* EquippedRod() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return nullptr;
    const auto& equipped = save->GetPlayerData().equippedEquippables;
    auto it = equipped.find(EquippableDataSO::EquippableCategory::fishingRod);
    return it != equipped.end() ? it->second.Value() : nullptr;
}

// A creature may be gone by the time a routine resumes (the match flow removes the object
// when the mode changes); only a live one is touched. The handle is taken before the wait.
Creature* Alive(const std::weak_ptr<engine::Component>& handle) {
    // A lock alone is not enough, since a destroyed component can still be held elsewhere. The
    // cast relies on handles coming from HandleOf, which takes only creatures. The result owns
    // nothing, so fetch it again after every wait.
    auto creature = handle.lock();
    return creature && !creature->isDestroyed() ? static_cast<Creature*>(creature.get()) : nullptr;
}

std::weak_ptr<engine::Component> HandleOf(Creature* creature) {
    return creature ? creature->weak() : std::weak_ptr<engine::Component>{};
}

// Without a camera this is the same 8.5 that popups are scaled against, so they keep their own
// size.
float CameraSize() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->orthographicSize : 8.5f;
}
}  // namespace

void PlayerVfx::Awake() {
    subscriptions_.Add(Creature::OnCreatureSpawned, [this](Creature* c) { OnCreatureSpawned(c); });
    subscriptions_.Add(Creature::OnCreatureSummoned, [this](Creature* c) { OnCreatureSummoned(c); });
    subscriptions_.Add(PlayerController::OnSummonStart, [this] { OnSummonStart(); });
    subscriptions_.Add(PlayerController::OnSummonEnd, [this] { OnSummonEnd(); });
    subscriptions_.Add(EquippableChanges::OnEquippableChanged, [this] { RefreshBeam(); });
}

void PlayerVfx::Start() {
    RefreshBeam();
    // RefreshBeam has just switched this effect's object on; it should stay still until
    // OnSummonStart plays it.
    if (currentSummonParticle) currentSummonParticle->Stop();
}

void PlayerVfx::Update() {
    RefreshBoltParticle();
}

void PlayerVfx::OnDestroy() {
    // The handlers capture this object, so none may remain subscribed once it is gone.
    subscriptions_.Clear();
}

void PlayerVfx::RefreshBeam() {
    if (currentBeam) engine::GameObject::Destroy(currentBeam->gameObject());
    // Cleared before the early return below, so that without a rod no pointer to the destroyed
    // beam remains.
    currentBeam = nullptr;
    EquippableDataSO* rod = EquippedRod();
    if (!rod) {
        engine::Log::Error("PlayerVfx: no fishing rod is equipped");
        return;
    }
    if (PrefabRegistry* prefabs = PrefabRegistry::Instance())
        if (engine::GameObject* beam = prefabs->Instantiate(rod->equippablePrefab, &transform())) {
            currentBeam = beam->GetComponent<BeamVfx>();
            // The beam waits hidden until OnSummonStart shows it.
            beam->SetActive(false);
        }
    // Reset first, so a grade with no entry leaves no particles chosen instead of those of the
    // previous rod. The loop switches on the matching grade's object and switches off the others.
    currentSummonParticle = nullptr;
    for (auto& [grade, object] : summonParticles) {
        if (!object) continue;
        object->SetActive(grade == rod->equippableGrade);
        if (grade == rod->equippableGrade)
            currentSummonParticle = object->GetComponent<engine::ParticleSystem>();
    }
}

// Runs every frame, but leaves the aims and the beam where they were unless a summon is running on
// a creature that has its fragments.
void PlayerVfx::RefreshBoltParticle() {
    PlayerController* player = PlayerController::Instance();
    MatchManager* match = MatchManager::Instance();
    Creature* creature = match ? match->currentCreature : nullptr;
    if (!player || !player->isSummoning || !creature || !creature->creatureRecompose) return;
    const engine::Vector2 p = creature->creatureRecompose->GetCurrentFragPos();
    if (PlayerAnimations* animations = player->playerAnimations) {
        if (animations->leftHandAim) animations->leftHandAim->SetPosition({p.x, p.y, 0});
        if (engine::Transform* aim = animations->rightHandAim) {
            aim->SetPosition({p.x, p.y - 1, 0});
            // The aim is placed in world space one unit below the fragment, then limited in local
            // space. The limit has to come second because SetPosition would overwrite it: a local
            // height of 3.2 becomes 2.5, and 1.8 stays.
            aim->localPosition.y = std::min(aim->localPosition.y, 2.5f);
        }
    }
    if (currentBeam) currentBeam->UpdateParticle(p, player->isSuperSummon);
}

void PlayerVfx::OnSummonStart() {
    // Places the beam before it is shown, so it does not appear for a moment where the last summon
    // ended. The controller sets isSummoning before raising this event, which lets the refresh
    // through.
    RefreshBoltParticle();
    if (currentBeam) currentBeam->OnSummonStart();
    if (currentSummonParticle) currentSummonParticle->Play();
}

void PlayerVfx::OnSummonEnd() {
    if (currentBeam) currentBeam->OnSummonEnd();
    if (currentSummonParticle) currentSummonParticle->Stop();
}

void PlayerVfx::OnCreatureSpawned(Creature* creature) {
    MatchManager* match = MatchManager::Instance();
    if (!magicZone || !creature) return;
    // Without a spawn point the circle stays where it is but still takes the new creature's size.
    if (engine::Transform* spawn = match ? match->CreatureSpawnPoint() : nullptr)
        magicZone->SetPosition(spawn->position());
    const float m = creature->circleSizeMultiplier;
    magicZone->localScale = {m, m, 0};
}

void PlayerVfx::OnCreatureSummoned(Creature* creature) {
    StartCoroutine(SpawnConfettiParticle(creature));
    StartCoroutine(SpawnCompliment());
}

engine::Routine PlayerVfx::SpawnConfettiParticle(Creature* summoned) {
    const std::weak_ptr<engine::Component> handle = HandleOf(summoned);
    co_await engine::WaitForSeconds(0);
    Creature* creature = Alive(handle);
    if (!confettiParticle || !creature) co_return;
    // The starting values serve a creature with neither a skeleton nor a sprite: its own position
    // and a scale of 1. Otherwise the picture's centre and scale replace them, and a skeleton is
    // preferred over a sprite.
    engine::Vector3 centre = creature->transform().position();
    float scale = 1;
    // The creature's picture: its skeleton's renderer, or a plain sprite on a creature without one.
    auto from = [&](const auto* renderer) {
        const engine::Vector2 c = renderer->bounds().center();
        centre = {c.x, c.y, renderer->transform().position().z};
        scale = renderer->transform().localScale.x;
    };
    if (auto* skeleton = creature->gameObject()->GetComponentInChildren<engine::SkeletonRenderer>())
        from(skeleton);
    else if (auto* sprite = creature->gameObject()->GetComponentInChildren<engine::SpriteRenderer>())
        from(sprite);
    engine::GameObject* confetti = confettiParticle(nullptr);
    if (!confetti) co_return;
    confetti->transform().SetPosition(centre);
    // Confetti grows with the picture: a picture scaled to 0.5 gives three times the prefab's own
    // size.
    confetti->transform().localScale *= 6 * scale;
}

// In a boss fight only a combo can appear, and in other modes a random compliment. Either way the
// popup's prefab and place are settled before the wait and the popup is built after it.
engine::Routine PlayerVfx::SpawnCompliment() {
    MatchManager* match = MatchManager::Instance();
    Prefab::Builder chosen;
    engine::Vector2 point;
    if (match && match->currentMatchMode == MatchMode::bossFight) {
        // Counts the creatures summoned since the last combo, including those that bring none.
        ++summonedCreatures;
        std::vector<std::weak_ptr<engine::Component>> creatures;
        int attacking = 0;
        if (engine::Transform* spawn = match->CreatureSpawnPoint())
            for (int i = 0; i < spawn->childCount(); ++i)
                if (auto* c = spawn->GetChild(i)->gameObject()->GetComponent<Creature>()) {
                    creatures.push_back(HandleOf(c));
                    if (c->currentState == Creature::State::attacking) ++attacking;
                }
        // A combo needs two creatures attacking and three summoned. If the third arrives while
        // only one attacks, nothing shows and the count stays at 3; a fourth with two attacking
        // then sets it off.
        if (attacking < 2 || summonedCreatures < 3) co_return;
        chosen = comboParticle;
        // Reset before the wait, so a creature summoned during those 0.4 seconds counts toward the
        // next combo and does not repeat this one.
        summonedCreatures = 0;
        point = ViewportToWorld({0.5f, 0.4f});
        co_await engine::WaitForSeconds(0.4f);
        // Creatures may have been removed during the wait, so each handle is checked again and the
        // missing ones are skipped.
        for (const auto& handle : creatures)
            if (Creature* c = Alive(handle)) c->ComboEffect();
    } else {
        if (complimentsPrefabs.empty()) co_return;
        chosen = complimentsPrefabs[engine::Random::Range(0, static_cast<int>(complimentsPrefabs.size()))];
        point = ViewportToWorld({0.5f, 0.6f});
        co_await engine::WaitForSeconds(0.4f);
    }
    if (!chosen) co_return;
    engine::GameObject* popup = chosen(nullptr);
    if (!popup) co_return;
    popup->transform().SetPosition({point.x, point.y, 0});
    // Keeps the popup's apparent size when the camera shows more or less: at an orthographic size
    // of 10.2 it is scaled by 1.2.
    popup->transform().localScale *= CameraSize() / 8.5f;
}

engine::Vector2 PlayerVfx::ViewportToWorld(engine::Vector2 viewport) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector2 screen = engine::Camera::screenSize;
    // Viewport values are shares of the screen: 0.5 across a screen 1000 pixels wide is pixel 500,
    // which the camera then turns into a world point.
    const engine::Vector3 w = camera->ScreenToWorldPoint({viewport.x * screen.x, viewport.y * screen.y, 0});
    return {w.x, w.y};
}
