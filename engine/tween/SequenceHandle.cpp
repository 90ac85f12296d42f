/*
 * Forwards builder calls to the sequence behind the handle and returns the handle for chaining.
 * Every call looks the sequence up anew through sequence(), so it does nothing once the sequence
 * is gone or inactive.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/Sequence.h"

namespace engine {

std::shared_ptr<Sequence> SequenceHandle::sequence() const {
    auto t = tween_.lock();
    if (!t || !t->isActive()) return nullptr;
    // Gives null if the tween is not a Sequence; otherwise the returned pointer keeps it alive
    // during the call.
    return std::dynamic_pointer_cast<Sequence>(t);
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The bool result is dropped, so a refused tween leaves the chain running. Sequence itself
    // rejects a null one.
    if (auto s = sequence()) s->Append(tween.lock());
    return *this;
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = sequence()) s->Join(tween.lock());
    return *this;
}
SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
    if (auto s = sequence()) s->Insert(atTime, tween.lock());
    return *this;
}
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto s = sequence()) s->AppendInterval(seconds);
    return *this;
}
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto s = sequence()) s->PrependInterval(seconds);
    return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (auto s = sequence()) s->AppendCallback(std::move(fn));
    return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto s = sequence()) s->InsertCallback(atTime, std::move(fn));
    return *this;
}

}  // namespace engine
