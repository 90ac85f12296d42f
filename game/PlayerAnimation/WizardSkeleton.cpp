/*
 * Builds the wizard's skeleton data from literals: first the bone tree, then four looping clips,
 * then the skins. Build makes a new object on each call, while FaceSkins returns one list made on
 * the first call. Animation and skin names must match the strings PlayerAnimations asks for, as it
 * looks them up by name.
 */
#include "game/PlayerAnimation/WizardSkeleton.h"

#include <cctype>

namespace {
using Key = engine::SkeletonClip::BoneKey;

// A pose on each key time; the clip returns to its first key at the end so loops are seamless.
void Keys(engine::SkeletonClip& clip, const std::string& bone, const std::vector<Key>& keys) {
    for (const Key& k : keys) clip.AddBoneKey(bone, k);
}
}  // namespace

// Build adds one skin per name here. A face that PlayerAnimations can choose but this list lacks
// would not be found, and the wizard would show none.
const std::vector<std::string>& WizardSkeleton::FaceSkins() {
    static const std::vector<std::string> faces = {"Facial/Normal",  "Facial/Stress1", "Facial/Stress2",
                                                   "Facial/Stress3", "Facial/Tired",   "Facial/Laugh",
                                                   "Facial/Sad"};
    return faces;
}

std::shared_ptr<const engine::SkeletonData> WizardSkeleton::Build() {
    auto data = std::make_shared<engine::SkeletonData>("Wizard");
    data->AddBone("root");
    data->AddBone("body", "root", {0.0f, 0.9f});
    data->AddBone("head", "body", {0.0f, 1.0f});
    data->AddBone("hand_L", "body", {-0.5f, 0.35f});
    data->AddBone("hand_R", "body", {0.5f, 0.35f});
    data->AddBone("staff", "hand_R", {0.05f, 0.1f});
    // Driven from the scene toward the summoning target.
    data->AddBone("aim_L", "root", {-1.0f, 1.4f});
    data->AddBone("aim_R", "root", {1.0f, 1.4f});

    // Each last key falls on the clip's length and repeats the first key's pose, so the loop joins
    // without a jump.
    engine::SkeletonClip& idle = data->AddAnimation("Idle", 1.2f);
    Keys(idle, "body", {{0.0f, {0, 0}}, {0.6f, {0, -0.05f}}, {1.2f, {0, 0}}});
    Keys(idle, "head", {{0.0f, {0, 0}, 0}, {0.6f, {0, -0.02f}, 2}, {1.2f, {0, 0}, 0}});
    Keys(idle, "hand_L", {{0.0f, {0, 0}}, {0.6f, {0, 0.04f}}, {1.2f, {0, 0}}});
    Keys(idle, "hand_R", {{0.0f, {0, 0}}, {0.6f, {0, 0.04f}}, {1.2f, {0, 0}}});

    // Each attack thrusts its hand forward and back; the beam leaves from that hand.
    engine::SkeletonClip& left = data->AddAnimation("Attack_Left", 0.5f);
    Keys(left, "hand_L", {{0.0f, {0, 0}}, {0.2f, {0.9f, 0.45f}}, {0.5f, {0, 0}}});
    Keys(left, "body", {{0.0f, {0, 0}, 0}, {0.2f, {0.05f, 0}, -4}, {0.5f, {0, 0}, 0}});
    // PlayerAnimations replays this clip once 70 percent has passed, at 0.42 s, so a new length
    // moves that moment too.
    engine::SkeletonClip& right = data->AddAnimation("Attack_Right", 0.6f);
    Keys(right, "hand_R", {{0.0f, {0, 0}}, {0.25f, {0.6f, 0.5f}}, {0.6f, {0, 0}}});
    Keys(right, "staff", {{0.0f, {0, 0}, 0}, {0.25f, {0, 0}, -25}, {0.6f, {0, 0}, 0}});
    Keys(right, "body", {{0.0f, {0, 0}, 0}, {0.25f, {0.05f, 0}, -4}, {0.6f, {0, 0}, 0}});

    engine::SkeletonClip& fatigue = data->AddAnimation("Fatigue", 1.6f);
    Keys(fatigue, "body", {{0.0f, {0, -0.15f}, 6}, {0.8f, {0, -0.22f}, 8}, {1.6f, {0, -0.15f}, 6}});
    Keys(fatigue, "head", {{0.0f, {0, -0.05f}, 12}, {0.8f, {0, -0.08f}, 16}, {1.6f, {0, -0.05f}, 12}});
    // Two equal keys hold the hand still at its lowered place; being a child of body, it still
    // sinks with the body.
    Keys(fatigue, "hand_L", {{0.0f, {0, -0.3f}}, {1.6f, {0, -0.3f}}});
    Keys(fatigue, "hand_R", {{0.0f, {0, -0.3f}}, {1.6f, {0, -0.3f}}});

    engine::Skin& body = data->AddSkin("Skin/Wizard");
    body.SetAttachment("robe", "wizard_robe");
    body.SetAttachment("head", "wizard_head");
    body.SetAttachment("hat", "wizard_hat");
    body.SetAttachment("hand_L", "wizard_hand");
    body.SetAttachment("hand_R", "wizard_hand");
    body.SetAttachment("staff", "wizard_staff");
    for (const std::string& face : FaceSkins()) {
        // Keeps the part after the slash, so "Facial/Stress1" ends as "wizard_face_stress1" once
        // lowered. Without a slash, find gives npos, npos + 1 wraps to 0 and the whole name is
        // used.
        std::string attachment = "wizard_face_" + face.substr(face.find('/') + 1);
        // tolower is undefined for negative values other than EOF, which a plain char may hold,
        // hence the cast.
        for (char& c : attachment) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        data->AddSkin(face).SetAttachment(faceSlot, attachment);
    }
    return data;
}
