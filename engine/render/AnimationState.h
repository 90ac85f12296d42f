#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/TrackEntry.h"

namespace engine {

class Skeleton;

// Plays named animations of a SkeletonData on numbered tracks; higher tracks pose over
// lower ones. Start/End/Complete/Event callbacks are raised during Update, so a caller can
// subscribe to an entry right after setting it.
class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Drops every track without callbacks.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // Plays now, replacing what the track plays and dropping what was queued on it. Unknown
    // names log an error and return nullptr.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the last entry of the track: it starts once that one has played its
    // duration plus `delay`. On an empty track it starts after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Scales every track (on top of each entry's own time scale).
    float timeScale = 1.0f;

    void Update(float deltaTime);
    // Poses the skeleton's bones from every started track, lowest first.
    void Apply(Skeleton& skeleton) const;

    engine::Event<TrackEntry&> onStart;
    engine::Event<TrackEntry&> onEnd;
    engine::Event<TrackEntry&> onComplete;
    engine::Event<TrackEntry&, const SkeletonClip::EventKey&> onEvent;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    const SkeletonClip* Find(const std::string& name) const;
    Track& Ensure(int track);
    void Begin(const std::shared_ptr<TrackEntry>& e);
    void Finish(const std::shared_ptr<TrackEntry>& e);
    void Advance(const std::shared_ptr<TrackEntry>& e, float dt);
    void Post(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::deque<std::function<void()>> pending_;
    bool draining_ = false;
};

}  // namespace engine
