/*
 * Assembles the wizard from code: skeleton and painted parts, hand and aim points, animations and
 * effects. Build hangs these under the wizard's object and returns the animation and effect
 * components. A hook on the skeleton's update keeps the hand objects on their bones. Effects that
 * come and go, such as confetti and compliments, are stored as factory functions and made when
 * needed. Beams work the same way through the PrefabRegistry, one per rod grade, coloured by the
 * table that also colours the summon particles.
 */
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
#include "game/Kit/PrefabRegistry.h"
#include "game/Player/BeamVfx.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerVfx.h"
#include "game/Player/SyncBoneToTransform.h"
#include "game/Player/VfxLifetime.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/PlayerAnimation/WizardSkeleton.h"
#include "game/Utility/GameDesign.h"

namespace {
using engine::GameObject;

// Drawing order in the scene: magic circle -10, wizard 10, beam 55, particles 60, lettered
// pictures 200.
constexpr int kEffectsOrder = 60;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for letters outside ASCII.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Shared base of all the particle effects here. Particles start in `color` and fade to transparent
// over their life, as the white gradient changes nothing but the alpha. Callers adjust shape,
// lifetime and gravity on the returned system.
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

// The beam sets the effect's scale every frame (`shownAt`), and a scaled system emits scaled
// particles: sizes and speeds here are those wanted on screen, divided by that scale.
GameObject* Effect(const char* name, engine::Transform* parent, engine::Color color, int children,
                   float shownAt) {
    // With shownAt at 0.5, k is 2: a speed of 0.8 is stored as 1.6 and appears as 0.8 once the
    // scale has halved it. A scale of zero or less falls back to 1 and avoids the division.
    const float k = shownAt > 0 ? 1 / shownAt : 1;
    GameObject* root = GameObject::Create(name, parent);
    // The root emits as well, in every direction; the children come on top of it.
    Particles(root, color, 30, 0.8f * k, 0.25f * k)->spreadAngle = 180;
    // A glow, sparks, and as the third child the particles that fly along the beam.
    for (int i = 0; i < children; ++i) {
        GameObject* child =
            GameObject::Create(std::string(name) + "_" + std::to_string(i), &root->transform());
        // Index 2 exists when at least three children are asked for. The beam's start asks for
        // three and gets the narrow, fast stream; the hit asks for two and does not.
        const bool offshot = i == 2;
        auto* ps = Particles(child, color, offshot ? 25.0f : 12.0f, (offshot ? 6.0f : 1.2f) * k,
                             (offshot ? 0.12f : 0.18f) * k);
        if (offshot) ps->spreadAngle = 3;
    }
    return root;
}

// A one-off burst: `count` particles the first frame after it plays, none after.
engine::ParticleSystem* Burst(GameObject* go, engine::Color color, int count, float speed, float size) {
    // A rate of zero turns steady emission off and `loop` false keeps the burst from repeating, so
    // `count` is the total.
    auto* ps = Particles(go, color, 0, speed, size);
    ps->loop = false;
    ps->burstCount = count;
    return ps;
}

// Made without a parent, so it stands at the scene's root and the caller has to place it.
// VfxLifetime is given the time it may stay.
GameObject* SpritePopup(const std::string& picture, const char* words, float lifetime, int order) {
    GameObject* go = GameObject::Create(picture);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->caption = words;
    sr->sprite = engine::Sprite::Create(engine::TextureLibrary::Find(picture), {}, {0.5f, 0.5f}, 100);
    sr->sortingOrder = order;
    go->AddComponent<VfxLifetime>()->lifetime = lifetime;
    return go;
}

// Lists the grade of each rod in the design, so a grade shared by several rods appears several
// times. The fixed names step in when there is no configuration, no rod category or no rod with a
// grade.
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

// Case does not matter. A name that is not listed, "Common" among them, gets the pale blue at the
// end.
engine::Color WizardRig::GradeColor(const std::string& grade) {
    const std::string g = Lower(grade);
    if (g == "uncommon") return {0.35f, 0.9f, 0.4f, 1};
    if (g == "rare") return {0.3f, 0.65f, 1.0f, 1};
    if (g == "epic") return {0.75f, 0.4f, 1.0f, 1};
    if (g == "legendary") return {1.0f, 0.7f, 0.2f, 1};
    if (g == "mythic") return {1.0f, 0.3f, 0.45f, 1};
    return {0.85f, 0.92f, 1.0f, 1};
}

// The object's name keeps the grade as written, while the texture is looked up in lower case:
// "Rare" gives the object "Beam_Rare" and the texture "beam_rare".
engine::GameObject* WizardRig::BuildBeam(engine::Transform* parent, const std::string& grade) {
    const engine::Color color = GradeColor(grade);
    GameObject* root = GameObject::Create("Beam_" + grade, parent);
    root->SetActive(false);  // filled in before it wakes
    auto* line = root->AddComponent<engine::LineRenderer>();
    line->SetColors(color, {color.r, color.g, color.b, 0.85f});
    // Five below the particles, so the glow at both ends is drawn over the line.
    line->sortingOrder = kEffectsOrder - 5;
    auto* beam = root->AddComponent<BeamVfx>();
    beam->beamTexture = engine::TextureLibrary::Find("beam_" + Lower(grade));
    beam->beamMaterial = engine::Material::Create("Beam");
    // `startScale` is copied when the factory is made, as is `hitScale` below. Changing either on
    // the beam afterwards alters the scale but not the particle sizes worked out to cancel it.
    beam->beamStartPrefab = [color, at = beam->startScale](engine::Transform* p) {
        return Effect("BeamStart", p, color, 3, at);
    };
    beam->beamEndPrefab = [color, at = beam->hitScale](engine::Transform* p) {
        return Effect("BeamHit", p, color, 2, at);
    };
    root->SetActive(true);
    return root;
}

// Keys are in lower case, "Beam_rare" for "Rare", so whoever asks for a beam must lower the grade
// too. The factory holds its own copy of the name because it runs long after the loop has ended. A
// repeated grade registers an equal factory under the same key.
void WizardRig::RegisterBeams(PrefabRegistry& prefabs) {
    for (const std::string& grade : RodGrades())
        prefabs.Register("Beam_" + Lower(grade),
                         [grade](engine::Transform* parent) { return BuildBeam(parent, grade); });
}

// Call it after the PlayerController has been added to the wizard: the controller is optional, but
// its animations and advert particles are wired here and at no later point.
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
    // Each entry names a slot, its bone, an offset, a size and, for robe and hat, a rectangle of
    // the atlas. The hat's square starts at x = 256, directly right of the robe's. Face and head
    // share bone, offset and size so that they coincide; change them together.
    renderer->slots = {
        Slot{"robe", "body", {0, -0.1f}, {1.9f, 1.9f}, {0, 0, 256, 256}},
        Slot{"hand_L", "hand_L", {}, {0.5f, 0.5f}},
        Slot{"staff", "staff", {0, 0.3f}, {1.8f, 1.8f}},
        Slot{"head", "head", {0, -0.05f}, {1.0f, 1.0f}},
        Slot{WizardSkeleton::faceSlot, "head", {0, -0.05f}, {1.0f, 1.0f}},
        Slot{"hat", "head", {0, 0.5f}, {1.0f, 1.0f}, {256, 0, 256, 256}},
        Slot{"hand_R", "hand_R", {}, {0.5f, 0.5f}},
    };

    // These are children of the wizard, not of the skeleton's object, and the subscription below
    // moves them in world space.
    engine::Transform* leftHand = &GameObject::Create("LeftHand", &wizard->transform())->transform();
    engine::Transform* rightHand = &GameObject::Create("RightHand", &wizard->transform())->transform();
    // The right hand holds the staff; its beam leaves from the staff's tip. The two bones are
    // found by name once per skeleton data, not every frame.
    struct HandBones {
        const engine::SkeletonData* data = nullptr;
        int hand = -1, staff = -1;
    };
    // The handler is mutable because it carries the bone indices from one update to the next. It
    // looks them up again when the skeleton's data pointer changes, for instance after a swap,
    // since indices from other data could point at the wrong bone. -1 marks a bone that was not
    // found. Note that the right hand object follows "staff", not "hand_R".
    skeleton->UpdateWorld.Subscribe(
        [leftHand, rightHand, bones = HandBones{}](engine::SkeletonAnimation& s) mutable {
            if (const engine::SkeletonData* data = s.skeleton.data(); data != bones.data)
                bones = {data, data ? data->FindBoneIndex("hand_L") : -1,
                         data ? data->FindBoneIndex("staff") : -1};
            leftHand->SetPosition(s.BoneWorldPosition(bones.hand));
            rightHand->SetPosition(s.BoneWorldPosition(bones.staff));
        });

    // The aim object starts at the bone's present position, which is in skeleton space and
    // therefore fits a child of the rig. Starting elsewhere would make the bone and its target
    // disagree from the outset. If the bone is missing, the object stays at the rig's origin.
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
    // The aim points are separate from the hands: the hands follow their bones, while these are
    // tied to the "aim_L" and "aim_R" bones by SyncBoneToTransform.
    animations->leftHandAim = aim("LeftHandAim", "aim_L");
    animations->rightHandAim = aim("RightHandAim", "aim_R");
    parts.animations = animations;
    if (auto* player = wizard->GetComponent<PlayerController>()) player->playerAnimations = animations;

    auto* vfx = wizard->AddComponent<PlayerVfx>();
    // The circle hangs under the parent passed in, not under the wizard, so it does not move with
    // the wizard unless that parent does.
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
                // One emitter per grade: the first rod of a grade makes it and later ones are
                // skipped. Rods without a grade have no key to be stored under.
                if (!rod || !rod->equippableGrade || vfx->summonParticles.contains(rod->equippableGrade))
                    continue;
                GradeDataSO* grade = rod->equippableGrade;
                GameObject* go = GameObject::Create("Summon_" + grade->gradeName, &particles->transform());
                // Higher grades emit more densely: level 1 gives 35 particles a second, level 3
                // gives 55.
                auto* ps =
                    Particles(go, GradeColor(grade->gradeName), 25 + 10.0f * grade->gradeLevel, 1.5f, 0.2f);
                ps->shapeRadius = 0.9f;
                ps->spreadAngle = 30;
                // Silent until something plays it; otherwise all the grades would start together
                // when the rig is built.
                ps->playOnAwake = false;
                vfx->summonParticles[grade] = go;
            }
    }

    // Shown at 6 times the creature picture's scale: the values are a sixth of the burst seen.
    vfx->confettiParticle = [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Confetti", parent);
        const engine::Color colors[] = {{1, 0.85f, 0.3f, 1}, {1, 0.45f, 0.65f, 1}, {0.45f, 0.85f, 1, 1}};
        // Three bursts of one colour each, 16 + 12 + 12 = 40 particles. The first sits on the root
        // itself, the others on children, as each object holds one system.
        for (int i = 0; i < 3; ++i) {
            GameObject* host =
                i == 0 ? go : GameObject::Create("Confetti_" + std::to_string(i), &go->transform());
            // Seen at six times the size, the speed of 0.95 becomes 5.7 and the particle size of
            // 0.035 becomes 0.21.
            auto* ps = Burst(host, colors[i], i == 0 ? 16 : 12, 0.95f, 0.035f);
            ps->spreadAngle = 70;
            ps->shapeRadius = 0.06f;
            ps->startLifetime = 1.2f;
            ps->gravity = {0, -1.3f, 0};
        }
        // Longer than the particles' life of 1.2, so the burst has faded out before its object's
        // time is up.
        go->AddComponent<VfxLifetime>()->lifetime = 1.5f;
        return go;
    };
    // The words are the ones the art tool letters into these pictures.
    const std::pair<const char*, const char*> compliments[] = {{"compliment_great", "GREAT!"},
                                                               {"compliment_awesome", "AWESOME!"},
                                                               {"compliment_amazing", "AMAZING!"},
                                                               {"compliment_superb", "SUPERB!"}};
    // Each factory copies its pair of pointers, because the table is local to Build. The texts are
    // literals and stay valid. The parent argument is ignored.
    for (const auto& compliment : compliments)
        vfx->complimentsPrefabs.push_back([compliment](engine::Transform*) {
            return SpritePopup(compliment.first, compliment.second, 1.0f, 200);
        });
    vfx->comboParticle = [](engine::Transform*) { return SpritePopup("combo", "COMBO!", 1.2f, 200); };

    // Golden sparks rising around the wizard when a stat is upgraded from the advert button.
    if (auto* player = wizard->GetComponent<PlayerController>()) {
        GameObject* go = GameObject::Create("UpgradeStatAdsParticle", &wizard->transform());
        go->transform().localPosition = {0, 1.0f, 0};
        auto* ps = Burst(go, {1, 0.85f, 0.35f, 1}, 36, 3.2f, 0.22f);
        // Without this the sparks would burst once as soon as the wizard appears.
        ps->playOnAwake = false;
        ps->spreadAngle = 40;
        ps->shapeRadius = 0.8f;
        ps->startLifetime = 0.9f;
        ps->gravity = {0, -2, 0};
        // Sparks shrink to a fifth over their life, from 0.22 to 0.044.
        ps->sizeOverLifetime = engine::AnimationCurve::Linear(1, 0.2f);
        player->upgradeStatAdsParticle = ps;
    }
    parts.vfx = vfx;
    return parts;
}
