/*
 * Moves one playing entry per track forward, hands over to queued entries, and turns starts, ends,
 * completions and clip events into deferred calls. State changes take effect at once, while the
 * callbacks go through one shared queue that Update drains before and after moving the tracks, so
 * a listener does not run while a track is half advanced. Apply only reads the outcome and poses
 * from the current entries in track order.
 */
#include "engine/render/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/Skeleton.h"

namespace engine {

namespace {
// More loop passes than this in one update are not reported one by one.
constexpr int maxPassesPerUpdate = 1000;
// A queue of zero-length entries must not spin forever.
constexpr int maxHandOversPerUpdate = 64;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    tracks_.clear();
    // Callbacks that were posted but not yet run go too, so a start or end from the old tracks is
    // not announced later.
    pending_.clear();
}

const SkeletonClip* AnimationState::Find(const std::string& name) const {
    const SkeletonClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (clip == nullptr) {
        Log::Error("Skeleton '" + (data_ ? data_->name() : std::string()) + "': no animation named '" + name +
                   "'");
    }
    return clip;
}

// Grows the list on demand: asking for track 3 on an empty list makes tracks 0 to 3, the lower
// ones without an entry. The reference holds only until a later call grows the list again.
AnimationState::Track& AnimationState::Ensure(int track) {
    BC_ASSERT(track >= 0, "negative track index");
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return tracks_[track];
}

void AnimationState::Begin(const std::shared_ptr<TrackEntry>& e) {
    e->started_ = true;
    e->delay = 0.0f;
    // The call holds its own shared_ptr, so the entry outlives a track that drops it before the
    // drain. The entry's listeners hear before the state's.
    Post([this, e] {
        e->onStart.Invoke(*e);
        onStart.Invoke(*e);
    });
}

void AnimationState::Finish(const std::shared_ptr<TrackEntry>& e) {
    if (e->ended_) return;
    e->ended_ = true;
    if (!e->started_) return;  // never played: nothing to announce
    Post([this, e] {
        e->onEnd.Invoke(*e);
        onEnd.Invoke(*e);
    });
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) return nullptr;
    const SkeletonClip* clip = Find(name);
    if (clip == nullptr) return nullptr;
    Track& t = Ensure(track);
    // Queued entries have not started, so they are marked as ended without an onEnd call.
    for (auto& q : t.queue) q->ended_ = true;
    t.queue.clear();
    if (t.current) Finish(t.current);
    t.current = std::make_shared<TrackEntry>(track, *clip, loop);
    Begin(t.current);
    return t.current;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    if (track < 0) return nullptr;
    const SkeletonClip* clip = Find(name);
    if (clip == nullptr) return nullptr;
    Track& t = Ensure(track);
    auto e = std::make_shared<TrackEntry>(track, *clip, loop);
    e->delay = delay;
    if (!t.current) {
        // The entry takes the track at once even with a delay; until Update has counted the delay
        // down it stays unstarted and Apply passes over it.
        t.current = e;
        if (delay <= 0.0f) Begin(e);
    } else {
        t.queue.push_back(e);
    }
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    for (auto& q : t.queue) q->ended_ = true;
    t.queue.clear();
    if (t.current) Finish(t.current);
    t.current.reset();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

// Posts the events and completions that fall after `before` and up to `after`. The first advance
// also takes in `before` itself, so an event at time 0 fires, and a key on the border of two
// updates fires once.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& e, float dt) {
    const float before = e->trackTime;
    const float after = before + std::max(0.0f, dt);
    const bool first = !e->advanced_;
    e->trackTime = after;
    e->advanced_ = true;
    const float dur = e->animation().duration();
    const auto& events = e->animation().events();

    // The posted calls keep the entry; the helpers themselves only run inside this call.
    auto fireEvent = [this, &e](const SkeletonClip::EventKey& key) {
        Post([this, e, key] {
            e->onEvent.Invoke(*e, key);
            onEvent.Invoke(*e, key);
        });
    };
    auto fireComplete = [this, &e] {
        ++e->completions_;
        Post([this, e] {
            e->onComplete.Invoke(*e);
            onComplete.Invoke(*e);
        });
    };
    auto inWindow = [&](float at) { return (at > before || (first && at == before)) && at <= after; };

    if (dur <= 0.0f) {
        if (first)
            for (const auto& k : events) fireEvent(k);
        // With no length to cross, a looping entry completes on each advance and any other just
        // once.
        if (e->loop || e->completions_ == 0) fireComplete();
        return;
    }
    if (!e->loop) {
        for (const auto& k : events)
            if (k.time <= dur && inWindow(k.time)) fireEvent(k);
        if (before < dur && after >= dur) fireComplete();
        return;
    }
    // With dur 2, before 3 and after 6.5 the passes are 1 to 3: completions land at 4 and 6, and a
    // key at 0.5 fires at 4.5 and 6.5, since 2.5 lies before the window.
    const int firstPass = static_cast<int>(std::floor(before / dur));
    int lastPass = static_cast<int>(std::floor(after / dur));
    lastPass = std::min(lastPass, firstPass + maxPassesPerUpdate);
    for (int p = firstPass; p <= lastPass; ++p) {
        const float base = static_cast<float>(p) * dur;
        for (const auto& k : events)
            if (k.time <= dur && inWindow(base + k.time)) fireEvent(k);
        const float end = base + dur;
        if (end > before && end <= after) fireComplete();
    }
}

void AnimationState::Update(float deltaTime) {
    // Delivers what was posted since the last Update, such as the start of an entry just set,
    // before time moves.
    Drain();
    const float delta = deltaTime * timeScale;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> e = tracks_[i].current;
        if (!e) continue;
        float d = delta * e->timeScale;
        if (!e->started_) {
            e->delay -= d;
            if (e->delay > 0.0f) continue;
            // The overshoot becomes playing time: a delay of 0.1 and a step of 0.25 start the
            // entry 0.15 in. It must be read before Begin, which zeroes the delay.
            d = -e->delay;
            Begin(e);
        }
        Advance(e, d);
        for (int hand = 0; hand < maxHandOversPerUpdate && !tracks_[i].queue.empty(); ++hand) {
            std::shared_ptr<TrackEntry> next = tracks_[i].queue.front();
            const float threshold = e->animation().duration() + next->delay;
            if (e->trackTime < threshold) break;
            const float over = e->trackTime - threshold;
            // The leftover is in the old entry's time, so its speed is divided out and the next
            // one's applied: 1 left at speed 2, with the next at 0.5, gives 0.25.
            const float overNext = e->timeScale != 0.0f ? over / e->timeScale * next->timeScale : 0.0f;
            tracks_[i].queue.pop_front();
            Finish(e);
            tracks_[i].current = next;
            Begin(next);
            e = next;
            Advance(e, overNext);
        }
    }
    Drain();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const Track& t : tracks_)
        if (t.current && t.current->started_)
            t.current->animation().Apply(skeleton, t.current->AnimationTime(), t.current->bones_);
}

// Runs posted calls in order, including those that listeners add meanwhile. A nested Drain returns
// at once and leaves its calls to the outer loop.
void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    while (!pending_.empty()) {
        // Taken off the queue before it runs, so a listener may post more calls or empty the queue
        // through SetData.
        auto fn = std::move(pending_.front());
        pending_.pop_front();
        fn();
    }
    draining_ = false;
}

}  // namespace engine
