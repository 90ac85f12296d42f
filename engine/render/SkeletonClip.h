#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

// A named animation of a skeleton: its length, keyed bone motion and timed events.
class SkeletonClip {
public:
    // Offsets from the bone's setup pose: translate and rotate add, scale multiplies.
    struct BoneKey {
        float time = 0.0f;
        Vector2 translate;
        float rotate = 0.0f;
        Vector2 scale{1.0f, 1.0f};
    };
    struct EventKey {
        float time = 0.0f;
        std::string name;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    SkeletonClip(std::string name, float duration);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }

    // Keys are kept in time order; between keys values are interpolated linearly.
    SkeletonClip& AddBoneKey(const std::string& bone, BoneKey key);
    SkeletonClip& AddEvent(EventKey key);
    const std::vector<EventKey>& events() const { return events_; }
    const std::map<std::string, std::vector<BoneKey>>& timelines() const { return timelines_; }

    // Where each timeline's bone sits in a skeleton's bones, kept by whoever applies the
    // clip every frame so that no bone is looked up by name each time.
    struct BoneLookup {
        const void* data = nullptr;
        std::size_t bones = 0;
        std::vector<int> index;  // per timeline, in timeline order; -1: no such bone
    };

    // Poses the keyed bones at `time` (in 0…duration) on top of their setup pose.
    void Apply(Skeleton& skeleton, float time) const;
    void Apply(Skeleton& skeleton, float time, BoneLookup& lookup) const;

private:
    std::string name_;
    float duration_;
    std::map<std::string, std::vector<BoneKey>> timelines_;
    std::vector<EventKey> events_;
};

}  // namespace engine
