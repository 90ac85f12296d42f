/*
 * Plays child tweens and callbacks from one list sorted by start time. Placing an item takes over
 * the child's delay and stretches the duration, and is possible only before the sequence starts.
 * During play BeginLoop resets the playhead state, and ApplyAt turns loop time into a local time
 * for MoveTo, which drives the children and fires callbacks. cursor_ and settled_ carry the
 * position from one move to the next.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

float Sequence::Item::End() const {
    return tween ? start + tween->FullDuration() : start;
}

bool Sequence::CanEdit(const char* what) const {
    if (!isActive()) return false;
    if (hasStarted() || isNested()) {
        Log::Warning(std::string("Tween sequence: ") + what + " after the sequence started is ignored");
        return false;
    }
    return true;
}

bool Sequence::Place(float at, const std::shared_ptr<Tween>& tween) {
    if (!CanEdit("adding a tween")) return false;
    if (!tween || !tween->isActive() || tween.get() == this) return false;
    if (tween->isNested() || tween->hasStarted()) {
        Log::Warning("Tween sequence: a tween that already plays or sits in a sequence cannot be added");
        return false;
    }
    // The timeline needs a finite end for each child, as the next Append goes there.
    if (tween->EffectiveLoops() < 0) {
        Log::Warning("Tween sequence: an endless tween inside a sequence plays one loop");
        tween->loops = 1;
    }
    tween->nested_ = true;
    // The child's own delay becomes part of its place on the timeline.
    Item item{at + tween->delay, tween, nullptr};
    tween->delay = 0.0f;
    tween->delayLeft_ = 0.0f;
    // upper_bound places the item after those with an equal start, which keeps insertion order.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](float t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
    // Taken before the child's delay: a tween with delay 0.5 appended at 2 starts at 2.5, but a
    // joined one counts from 2.
    lastStart_ = at;
    // With duration 2, a 3 second tween inserted at 1 raises it to 4, so the next Append goes
    // there.
    for (const Item& i : items_) duration = std::max(duration, i.End());
    return true;
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
    return Place(duration, tween);
}

bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
    return Place(lastStart_, tween);
}

bool Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
    return Place(std::max(0.0f, atTime), tween);
}

bool Sequence::AppendInterval(float seconds) {
    if (!CanEdit("an interval")) return false;
    // Adds no item and leaves lastStart_ alone, so a following Join still lines up with the
    // previous tween.
    duration += std::max(0.0f, seconds);
    return true;
}

bool Sequence::PrependInterval(float seconds) {
    if (!CanEdit("an interval")) return false;
    seconds = std::max(0.0f, seconds);
    for (Item& i : items_) i.start += seconds;
    lastStart_ += seconds;
    duration += seconds;
    return true;
}

bool Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration, std::move(fn));
}

bool Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (!CanEdit("a callback") || !fn) return false;
    Item item{std::max(0.0f, atTime), nullptr, std::move(fn)};
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](float t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
    duration = std::max(duration, atTime);
    return true;
}

void Sequence::Startup() {
    // Children may have been given more loops after they were placed.
    for (const Item& i : items_) duration = std::max(duration, i.End());
}

void Sequence::ApplyAt(float loopTime, int loopIndex) {
    const bool backwards = loopType == LoopType::yoyo && (loopIndex % 2) == 1;
    // On an odd yoyo loop of duration 3, loop time 1 shows local time 2.
    MoveTo(backwards ? duration - loopTime : loopTime);
}

void Sequence::BeginLoop(int loopIndex) {
    settled_ = 0;
    if (loopType == LoopType::yoyo) {
        // Odd loops end at time 0 and even ones at the end: the playhead is already in place.
        if (loopIndex % 2 == 0) cursor_ = -1.0f;
        return;
    }
    // Restart: put every child that played back to its start, latest first, so the
    // earliest start value wins where several children share a property.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->hasStarted() && !it->tween->killed_) it->tween->Goto(0.0f, false);
    }
    // Below 0, so that callbacks at time 0 fire again.
    cursor_ = -1.0f;
}

void Sequence::MoveTo(float local) {
    // A callback or child may drop the last outside reference to this sequence; this one keeps it
    // alive until the move ends.
    auto keep = shared_from_this();
    if (local >= cursor_) {
        const float from = cursor_;
        bool settledSoFar = true;
        for (std::size_t i = settled_; i < items_.size(); ++i) {
            if (!isActive()) return;
            Item& item = items_[i];
            if (item.start > local) break;
            bool settled = true;
            if (item.tween) {
                Tween& t = *item.tween;
                if (!t.killed_) {
                    const float childTo = local - item.start;
                    // A completed child is moved again only when the playhead lands before the
                    // time it has reached.
                    if (!t.isComplete() || childTo < t.elapsed()) t.Goto(childTo, true);
                    settled = t.killed_ || t.isComplete();
                }
            } else if (item.start > from) {
                auto fn = item.callback;
                fn();
                if (!isActive()) return;
            }
            // Moving on, a finished child or a passed callback has nothing more to do.
            settledSoFar = settledSoFar && settled;
            // Counts only an unbroken run of settled items from the front. A running child stops
            // it, even if later ones are done.
            if (settledSoFar) settled_ = i + 1;
        }
    } else {
        settled_ = 0;
        // Going back, later children are rewound first so that earlier ones have the last word on
        // a shared property. Callbacks do not fire, and children that start after the new time are
        // held at their own 0.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (!it->tween || it->tween->killed_ || !it->tween->hasStarted()) continue;
            it->tween->Goto(std::max(0.0f, local - it->start), false);
        }
    }
    cursor_ = local;
}

void Sequence::OnKilledQuietly() {
    for (Item& i : items_)
        if (i.tween) i.tween->KillQuietly();
}

}  // namespace engine
