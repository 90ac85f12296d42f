/*
 * Collects the parts of a skeleton and finds them by name. Bones live in a vector, with a map from
 * name to index beside it, and both are extended together. Animations and skins live in maps, so
 * adding one leaves pointers to the others intact, whereas adding a bone may move the bones
 * already stored. Failed lookups return null or -1 without logging.
 */
#include "engine/render/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SkeletonData::SkeletonData(std::string name) : name_(std::move(name)) {}

int SkeletonData::AddBone(const std::string& name, const std::string& parent, Vector2 position,
                          float rotation, Vector2 scale) {
    // Both checks come before any change, so a refused bone leaves the data as it was.
    if (boneIndex_.count(name) != 0) {
        Log::Error("Skeleton '" + name_ + "': bone '" + name + "' is defined twice");
        return -1;
    }
    int parentIndex = -1;
    if (!parent.empty()) {
        // The new name is not registered yet, so a bone cannot be its own parent. This check is
        // what keeps parents ahead of children: "root" gets index 0, then "arm" below it gets
        // index 1 and parent 0.
        parentIndex = FindBoneIndex(parent);
        if (parentIndex < 0) {
            Log::Error("Skeleton '" + name_ + "': bone '" + name + "' names an unknown parent '" + parent +
                       "'");
            return -1;
        }
    }
    BoneData b;
    b.name = name;
    b.index = static_cast<int>(bones_.size());
    b.parent = parentIndex;
    b.x = position.x;
    b.y = position.y;
    b.rotation = rotation;
    b.scaleX = scale.x;
    b.scaleY = scale.y;
    bones_.push_back(b);
    // The index equals the bone's place in the vector, and FindBone depends on that.
    boneIndex_[name] = b.index;
    return b.index;
}

SkeletonClip& SkeletonData::AddAnimation(const std::string& name, float duration) {
    // emplace would keep an existing clip, so the old one is removed first. References to it end
    // here.
    animations_.erase(name);
    return animations_.emplace(name, SkeletonClip(name, duration)).first->second;
}

Skin& SkeletonData::AddSkin(const std::string& name) {
    // An existing skin is returned unchanged, so repeated calls can go on filling the same one.
    return skins_.try_emplace(name, Skin(name)).first->second;
}

void SkeletonData::AddEvent(const std::string& name) {
    // A repeated name is ignored, so the list holds each event once.
    if (!HasEvent(name)) events_.push_back(name);
}

const SkeletonData::BoneData* SkeletonData::FindBone(const std::string& name) const {
    const int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

int SkeletonData::FindBoneIndex(const std::string& name) const {
    auto it = boneIndex_.find(name);
    return it == boneIndex_.end() ? -1 : it->second;
}

const SkeletonClip* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
    auto it = skins_.find(name);
    return it == skins_.end() ? nullptr : &it->second;
}

bool SkeletonData::HasEvent(const std::string& name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    // Names come out in the map's sorted order, not in the order they were added.
    std::vector<std::string> out;
    for (const auto& [n, a] : animations_) out.push_back(n);
    return out;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> out;
    for (const auto& [n, s] : skins_) out.push_back(n);
    return out;
}

}  // namespace engine
