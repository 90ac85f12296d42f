#pragma once
// The small rig every object and boss comes alive with: a root on the ground and a body
// bone at the feet that carries the picture, so squash, lean and fall turn about the feet.
// Its animations are the ones CreatureAnimations plays by name.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SkeletonData;
}

class CreatureSkeleton {
public:
    static constexpr const char* bodySlot = "body";
    static constexpr const char* skinName = "default";

    // `picture` is the attachment of the body slot (a texture name); `size` the picture's
    // size in skeleton units, which scales the motion so a boss moves like a big creature.
    static std::shared_ptr<const engine::SkeletonData> Build(const std::string& name,
                                                             const std::string& picture,
                                                             engine::Vector2 size);
};
