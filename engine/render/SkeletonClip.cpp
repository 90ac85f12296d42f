/*
 * Stores keyed bone motion and timed events, and writes the motion onto a skeleton for a given
 * time. Adding keeps each list sorted by time, and posing relies on that for its binary search.
 * Both Apply overloads end in the same Pose helper and differ only in how they find the bones.
 * They write local values only, so world transforms must be updated afterwards.
 */
#include "engine/render/SkeletonClip.h"

#include <algorithm>

#include "engine/render/Skeleton.h"

namespace engine {

SkeletonClip::SkeletonClip(std::string name, float duration)
    : name_(std::move(name)), duration_(duration > 0.0f ? duration : 0.0f) {}

SkeletonClip& SkeletonClip::AddBoneKey(const std::string& bone, BoneKey key) {
    auto& keys = timelines_[bone];
    // upper_bound puts a key behind those of equal time, so keys added for the same moment stay in
    // the order they were added.
    auto pos = std::upper_bound(keys.begin(), keys.end(), key.time,
                                [](float t, const BoneKey& k) { return t < k.time; });
    keys.insert(pos, key);
    return *this;
}

SkeletonClip& SkeletonClip::AddEvent(EventKey key) {
    auto pos = std::upper_bound(events_.begin(), events_.end(), key.time,
                                [](float t, const EventKey& k) { return t < k.time; });
    events_.insert(pos, std::move(key));
    return *this;
}

namespace {
// Needs at least one key. Outside the keyed range the first or last key is held, so a single key
// gives a constant pose.
void Pose(Bone& bone, const std::vector<SkeletonClip::BoneKey>& keys, float time) {
    SkeletonClip::BoneKey k;
    if (time <= keys.front().time) {
        k = keys.front();
    } else if (time >= keys.back().time) {
        k = keys.back();
    } else {
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const SkeletonClip::BoneKey& key) { return t < key.time; });
        const SkeletonClip::BoneKey& a = *(next - 1);
        const SkeletonClip::BoneKey& b = *next;
        // Here a.time <= time < b.time, so the divisor is above zero even with duplicate times.
        // Keys at 1 and 3 with rotations 10 and 50 give u = 0.25 and rotation 20 at time 1.5.
        // Angles are not wrapped: 350 to 10 turns back through 340 degrees.
        const float u = (time - a.time) / (b.time - a.time);
        k.translate = a.translate + (b.translate - a.translate) * u;
        k.rotate = a.rotate + (b.rotate - a.rotate) * u;
        k.scale = a.scale + (b.scale - a.scale) * u;
    }
    const auto& setup = bone.data();
    // Values are assigned from the setup pose rather than added to the current one, so applying
    // twice does not accumulate, and a later clip replaces an earlier one on the same bone.
    bone.x = setup.x + k.translate.x;
    bone.y = setup.y + k.translate.y;
    bone.rotation = setup.rotation + k.rotate;
    bone.scaleX = setup.scaleX * k.scale.x;
    bone.scaleY = setup.scaleY * k.scale.y;
}
}  // namespace

void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    for (const auto& [boneName, keys] : timelines_) {
        Bone* bone = skeleton.FindBone(boneName);
        if (bone == nullptr || keys.empty()) continue;
        Pose(*bone, keys, time);
    }
}

void SkeletonClip::Apply(Skeleton& skeleton, float time, BoneLookup& lookup) const {
    auto& bones = skeleton.bones();
    // Indices are looked up again when the data, bone count or timeline count differs. The lookup
    // does not record which clip filled it, so keep one per clip.
    if (lookup.data != skeleton.data() || lookup.bones != bones.size() ||
        lookup.index.size() != timelines_.size()) {
        lookup.data = skeleton.data();
        lookup.bones = bones.size();
        lookup.index.clear();
        for (const auto& [boneName, keys] : timelines_) {
            const Bone* bone = skeleton.FindBone(boneName);
            lookup.index.push_back(bone ? static_cast<int>(bone - bones.data()) : -1);
        }
    }
    std::size_t i = 0;
    for (const auto& [boneName, keys] : timelines_) {
        // The map iterates in the same order as when the indices were stored. i advances before
        // the skip below, so a missing bone does not shift the ones after it.
        const int at = lookup.index[i++];
        if (at < 0 || keys.empty()) continue;
        Pose(bones[static_cast<std::size_t>(at)], keys, time);
    }
}

}  // namespace engine
