#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;

// Builds and controls a sequence. Tweens put into a sequence belong to it from then on: they
// play on the sequence's clock and their own handles only report state. A sequence can no
// longer be changed once it has started playing.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    operator TweenHandle() const { return TweenHandle(tween_); }

    // After everything so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // Together with the tween appended, joined or inserted last.
    SequenceHandle& Join(const TweenHandle& tween);
    // At a fixed time from the sequence start; does not move the append point.
    SequenceHandle& Insert(float atTime, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Pushes everything already in the sequence later.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float atTime, std::function<void()> fn);

private:
    std::shared_ptr<Sequence> sequence() const;
};

extern template class BasicTweenHandle<SequenceHandle>;

}  // namespace engine
