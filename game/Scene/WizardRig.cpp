#include "game/Scene/WizardRig.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Player/BeamVfx.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerVfx.h"
#include "game/Player/SyncBoneToTransform.h"
#include "game/Player/VfxLifetime.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/PlayerAnimation/WizardSkeleton.h"
#include "game/Scene/PrefabRegistry.h"
#include "game/Utility/GameDesign.h"

namespace {
using engine::GameObject;

constexpr int kEffectsOrder = 60;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

engine::ParticleSystem* Particles(GameObject* go, engine::Color color, float rate, float speed, float size) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->startColor = color;
    ps->rateOverTime = rate;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->colorOverLifetime = engine::Gradient::Between(engine::Color::white(), {1, 1, 1, 0});
    ps->sortingOrder = kEffectsOrder;
    return ps;
}

GameObject* Effect(const char* name, engine::Transform* parent, engine::Color color, int children) {
    GameObject* root = GameObject::Create(name, parent);
    Particles(root, color, 30, 0.8f, 0.25f)->spreadAngle = 180;
    // A glow, sparks, and as the third child the particles that fly along the beam.
    for (int i = 0; i < children; ++i) {
        GameObject* child =
            GameObject::Create(std::string(name) + "_" + std::to_string(i), &root->transform());
        const bool offshot = i == 2;
        auto* ps =
            Particles(child, color, offshot ? 25.0f : 12.0f, offshot ? 6.0f : 1.2f, offshot ? 0.12f : 0.18f);
        if (offshot) ps->spreadAngle = 3;
    }
    return root;
}

GameObject* SpritePopup(const std::string& picture, const char* words, float lifetime, int order) {
    GameObject* go = GameObject::Create(picture);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->caption = words;
    sr->sprite = engine::Sprite::Create(engine::TextureLibrary::Find(picture), {}, {0.5f, 0.5f}, 100);
    sr->sortingOrder = order;
    go->AddComponent<VfxLifetime>()->lifetime = lifetime;
    return go;
}

std::vector<std::string> RodGrades() {
    std::vector<std::string> grades;
    if (GameDesignSO* config = GameDesign::Config()) {
        auto it = config->equippables.find(EquippableDataSO::EquippableCategory::fishingRod);
        if (it != config->equippables.end())
            for (EquippableDataSO* rod : it->second)
                if (rod && rod->equippableGrade) grades.push_back(rod->equippableGrade->gradeName);
    }
    if (grades.empty()) grades = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"};
    return grades;
}
}  // namespace

engine::Color WizardRig::GradeColor(const std::string& grade) {
    const std::string g = Lower(grade);
    if (g == "uncommon") return {0.35f, 0.9f, 0.4f, 1};
    if (g == "rare") return {0.3f, 0.65f, 1.0f, 1};
    if (g == "epic") return {0.75f, 0.4f, 1.0f, 1};
    if (g == "legendary") return {1.0f, 0.7f, 0.2f, 1};
    if (g == "mythic") return {1.0f, 0.3f, 0.45f, 1};
    return {0.85f, 0.92f, 1.0f, 1};
}

engine::GameObject* WizardRig::BuildBeam(engine::Transform* parent, const std::string& grade) {
    const engine::Color color = GradeColor(grade);
    GameObject* root = GameObject::Create("Beam_" + grade, parent);
    root->SetActive(false);  // filled in before it wakes
    auto* line = root->AddComponent<engine::LineRenderer>();
    line->SetColors(color, {color.r, color.g, color.b, 0.85f});
    line->sortingOrder = kEffectsOrder - 5;
    auto* beam = root->AddComponent<BeamVfx>();
    beam->beamTexture = engine::TextureLibrary::Find("beam_" + Lower(grade));
    beam->beamMaterial = engine::Material::Create("Beam");
    beam->beamStartPrefab = [color](engine::Transform* p) { return Effect("BeamStart", p, color, 3); };
    beam->beamEndPrefab = [color](engine::Transform* p) { return Effect("BeamHit", p, color, 2); };
    root->SetActive(true);
    return root;
}

void WizardRig::RegisterBeams(PrefabRegistry& prefabs) {
    for (const std::string& grade : RodGrades())
        prefabs.Register("Beam_" + Lower(grade),
                         [grade](engine::Transform* parent) { return BuildBeam(parent, grade); });
}

WizardRig::Parts WizardRig::Build(engine::GameObject* wizard, engine::Transform* magicZoneParent) {
    Parts parts;
    GameObject* rig = GameObject::Create("Skeleton", &wizard->transform());
    auto* skeleton = rig->AddComponent<engine::SkeletonAnimation>(WizardSkeleton::Build());
    auto* renderer = rig->AddComponent<engine::SkeletonRenderer>();
    renderer->material = engine::Material::Create("Wizard");
    renderer->material->SetTexture(PlayerAnimations::mainTexture,
                                   engine::TextureLibrary::Find("wizard_skin_default"));
    renderer->sortingOrder = 10;
    // Boxes fitted to the painted parts (256 px squares): the robe's hem on the ground, the
    // hat over the brow, the staff's orb above the hand. Robe and hat come from the costume
    // atlas so a costume recolours them.
    using Slot = engine::SkeletonRenderer::SlotLayout;
    renderer->slots = {
        Slot{"robe", "body", {0, -0.1f}, {1.9f, 1.9f}, {0, 0, 256, 256}},
        Slot{"hand_L", "hand_L", {}, {0.5f, 0.5f}},
        Slot{"staff", "staff", {0, 0.3f}, {1.8f, 1.8f}},
        Slot{"head", "head", {0, -0.05f}, {1.0f, 1.0f}},
        Slot{WizardSkeleton::faceSlot, "head", {0, -0.05f}, {1.0f, 1.0f}},
        Slot{"hat", "head", {0, 0.5f}, {1.0f, 1.0f}, {256, 0, 256, 256}},
        Slot{"hand_R", "hand_R", {}, {0.5f, 0.5f}},
    };

    engine::Transform* leftHand = &GameObject::Create("LeftHand", &wizard->transform())->transform();
    engine::Transform* rightHand = &GameObject::Create("RightHand", &wizard->transform())->transform();
    // The right hand holds the staff; its beam leaves from the staff's tip.
    skeleton->UpdateWorld.Subscribe([leftHand, rightHand](engine::SkeletonAnimation& s) {
        leftHand->SetPosition(s.BoneWorldPosition("hand_L"));
        rightHand->SetPosition(s.BoneWorldPosition("staff"));
    });

    auto aim = [&](const char* name, const char* bone) {
        GameObject* go = GameObject::Create(name, &rig->transform());
        if (const engine::Bone* b = skeleton->skeleton.FindBone(bone))
            go->transform().localPosition = {b->worldX(), b->worldY(), 0};
        auto* sync = go->AddComponent<SyncBoneToTransform>();
        sync->skeleton = skeleton;
        sync->boneName = bone;
        return &go->transform();
    };

    auto* animations = wizard->AddComponent<PlayerAnimations>();
    animations->leftHand = leftHand;
    animations->rightHand = rightHand;
    animations->leftHandAim = aim("LeftHandAim", "aim_L");
    animations->rightHandAim = aim("RightHandAim", "aim_R");
    parts.animations = animations;
    if (auto* player = wizard->GetComponent<PlayerController>()) player->playerAnimations = animations;

    auto* vfx = wizard->AddComponent<PlayerVfx>();
    GameObject* zone = GameObject::Create("MagicZone", magicZoneParent);
    auto* circle = zone->AddComponent<engine::SpriteRenderer>();
    circle->sprite =
        engine::Sprite::Create(engine::TextureLibrary::Find("magic_circle"), {}, {0.5f, 0.5f}, 100);
    circle->sortingOrder = -10;
    vfx->magicZone = &zone->transform();

    GameObject* particles = GameObject::Create("SummonParticles", &wizard->transform());
    particles->transform().localPosition = {0, 1.2f, 0};
    if (GameDesignSO* config = GameDesign::Config()) {
        auto it = config->equippables.find(EquippableDataSO::EquippableCategory::fishingRod);
        if (it != config->equippables.end())
            for (EquippableDataSO* rod : it->second) {
                if (!rod || !rod->equippableGrade || vfx->summonParticles.contains(rod->equippableGrade))
                    continue;
                GradeDataSO* grade = rod->equippableGrade;
                GameObject* go = GameObject::Create("Summon_" + grade->gradeName, &particles->transform());
                auto* ps =
                    Particles(go, GradeColor(grade->gradeName), 25 + 10.0f * grade->gradeLevel, 1.5f, 0.2f);
                ps->shapeRadius = 0.9f;
                ps->spreadAngle = 30;
                ps->playOnAwake = false;
                vfx->summonParticles[grade] = go;
            }
    }

    vfx->confettiParticle = [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Confetti", parent);
        auto* ps = Particles(go, {1, 0.85f, 0.3f, 1}, 0, 3, 0.05f);
        ps->loop = false;
        ps->spreadAngle = 70;
        ps->gravity = {0, -4, 0};
        ps->Emit(40);
        go->AddComponent<VfxLifetime>()->lifetime = 1.5f;
        return go;
    };
    // The words are the ones the art tool letters into these pictures.
    const std::pair<const char*, const char*> compliments[] = {{"compliment_great", "GREAT!"},
                                                               {"compliment_awesome", "AWESOME!"},
                                                               {"compliment_amazing", "AMAZING!"},
                                                               {"compliment_superb", "SUPERB!"}};
    for (const auto& compliment : compliments)
        vfx->complimentsPrefabs.push_back([compliment](engine::Transform*) {
            return SpritePopup(compliment.first, compliment.second, 1.0f, 200);
        });
    vfx->comboParticle = [](engine::Transform*) { return SpritePopup("combo", "COMBO!", 1.2f, 200); };
    parts.vfx = vfx;
    return parts;
}
