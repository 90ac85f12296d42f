/*
 * Suspends routines by recording in their promise what they wait for; nothing here resumes them,
 * as the scheduler reads that record later. Both timers turn a duration into an absolute deadline
 * on their own clock.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
void Suspend(Routine::Handle h, RoutineWait::Kind kind, double until = 0,
             std::function<bool()> condition = nullptr) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(condition);
    // The scheduler skips a wait whose frame is the current one, so even a zero-second wait lasts
    // until the next frame.
    w.frame = Time::frameCount();
}
}  // namespace

bool RoutineHandle::running() const {
    return Scene::IsRoutineRunning(*this);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::scaledTime, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::realtime, Time::realtimeSinceStartupAsDouble() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::nextFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::condition, 0, predicate);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::condition, 0, [p = predicate] { return !p(); });
}

}  // namespace engine
