/*
 * Builds posable bones from shared skeleton data and keeps the skin worn with them. Bones sit at
 * the same indices as in the data, so an index found there works here too. A pose is reset or
 * written on the bones first, and UpdateWorldTransform then carries it down the hierarchy. Without
 * data there are no bones, and lookups give null.
 */
#include "engine/render/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.reserve(data_->bones().size());  // parents are pointed at: no reallocation after this
    // The parent's index is lower than the bone's own, so the address taken is that of a bone
    // already built.
    for (const auto& b : data_->bones()) bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    if (!data_) return nullptr;
    const int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(const std::string& name) const {
    return const_cast<Skeleton*>(this)->FindBone(name);
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* s = data_ ? data_->FindSkin(name) : nullptr;
    if (s == nullptr) {
        Log::Error("Skeleton '" + (data_ ? data_->name() : std::string()) + "': no skin named '" + name +
                   "'");
        return false;
    }
    // The skin is copied, so later additions to the data's skin do not show here until it is set
    // again.
    skin_ = *s;
    return true;
}

void Skeleton::SetSkin(Skin skin) {
    skin_ = std::move(skin);
}

const std::string& Skeleton::GetAttachment(const std::string& slot) const {
    // Static, because the function returns a reference and needs an empty string that outlives the
    // call.
    static const std::string none;
    return skin_ ? skin_->GetAttachment(slot) : none;
}

void Skeleton::SetToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    // Going in index order updates a parent before its children.
    for (Bone& b : bones_) b.UpdateWorldTransform();
}

}  // namespace engine
