#include "game/Creature/CreatureSkeleton.h"

#include "engine/render/SkeletonData.h"

namespace {
using Key = engine::SkeletonClip::BoneKey;

void Keys(engine::SkeletonClip& clip, const std::vector<Key>& keys) {
    for (const Key& k : keys) clip.AddBoneKey("body", k);
}
}  // namespace

std::shared_ptr<const engine::SkeletonData> CreatureSkeleton::Build(const std::string& name,
                                                                    const std::string& picture,
                                                                    engine::Vector2 size) {
    auto data = std::make_shared<engine::SkeletonData>(name);
    data->AddBone("root");
    data->AddBone("body", "root");
    const float h = size.y, w = size.x;

    // Breathing: a slow squash and stretch about the feet.
    Keys(data->AddAnimation("idle", 1.2f),
         {{0.0f, {}, 0, {1, 1}}, {0.6f, {}, 0, {1.04f, 0.95f}}, {1.2f, {}, 0, {1, 1}}});
    // Forward is -x in the rig's own space: a creature is mirrored when it comes alive and
    // walks right; a boss is not and faces left, toward the creatures.
    // Two hops a loop, leaning into the way it goes.
    Keys(data->AddAnimation("run", 0.5f), {{0.0f, {0, 0}, 4, {1.05f, 0.94f}},
                                           {0.12f, {0, 0.14f * h}, 8, {0.96f, 1.05f}},
                                           {0.25f, {0, 0}, 4, {1.05f, 0.94f}},
                                           {0.37f, {0, 0.14f * h}, 8, {0.96f, 1.05f}},
                                           {0.5f, {0, 0}, 4, {1.05f, 0.94f}}});
    // Wind up, lunge forward, settle back.
    Keys(data->AddAnimation("attack", 0.45f), {{0.0f, {0, 0}, 0, {1, 1}},
                                               {0.12f, {0.08f * w, 0}, -10, {0.92f, 1.06f}},
                                               {0.22f, {-0.22f * w, 0.03f * h}, 22, {1.1f, 0.92f}},
                                               {0.45f, {0, 0}, 0, {1, 1}}});
    // Knocked back and over; its first 0.2 s (the hit at double speed) is a sharp recoil.
    Keys(data->AddAnimation("death", 0.8f), {{0.0f, {0, 0}, 0, {1, 1}},
                                             {0.2f, {0.1f * w, 0.05f * h}, -22, {0.9f, 1.04f}},
                                             {0.55f, {0.2f * w, 0}, -80, {1, 0.8f}},
                                             {0.8f, {0.22f * w, 0}, -90, {1.05f, 0.7f}}});
    data->AddSkin(skinName).SetAttachment(bodySlot, picture);
    return data;
}
