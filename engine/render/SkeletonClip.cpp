#include "engine/render/SkeletonClip.h"

#include <algorithm>

#include "engine/render/Skeleton.h"

namespace engine {

SkeletonClip::SkeletonClip(std::string name, float duration)
    : name_(std::move(name)), duration_(duration > 0.0f ? duration : 0.0f) {}

SkeletonClip& SkeletonClip::AddBoneKey(const std::string& bone, BoneKey key) {
    auto& keys = timelines_[bone];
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

void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    for (const auto& [boneName, keys] : timelines_) {
        Bone* bone = skeleton.FindBone(boneName);
        if (bone == nullptr || keys.empty()) continue;
        BoneKey k;
        if (time <= keys.front().time) {
            k = keys.front();
        } else if (time >= keys.back().time) {
            k = keys.back();
        } else {
            auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                         [](float t, const BoneKey& key) { return t < key.time; });
            const BoneKey& a = *(next - 1);
            const BoneKey& b = *next;
            const float u = (time - a.time) / (b.time - a.time);
            k.translate = a.translate + (b.translate - a.translate) * u;
            k.rotate = a.rotate + (b.rotate - a.rotate) * u;
            k.scale = a.scale + (b.scale - a.scale) * u;
        }
        const auto& setup = bone->data();
        bone->x = setup.x + k.translate.x;
        bone->y = setup.y + k.translate.y;
        bone->rotation = setup.rotation + k.rotate;
        bone->scaleX = setup.scaleX * k.scale.x;
        bone->scaleY = setup.scaleY * k.scale.y;
    }
}

}  // namespace engine
