#pragma once
// Tests play the owner of an owned event: a handler's reaction is checked without driving the
// whole owner to the moment it raises.
#include <utility>

#include "engine/core/Event.h"

namespace engine {
struct EventTestAccess {
    template <class Owner, class... Args, class... A>
    static void Raise(OwnedEvent<Owner, Args...>& ev, A&&... args) {
        ev.Invoke(std::forward<A>(args)...);
    }
};
}  // namespace engine

template <class Owner, class... Args, class... A>
void RaiseEvent(engine::OwnedEvent<Owner, Args...>& ev, A&&... args) {
    engine::EventTestAccess::Raise(ev, std::forward<A>(args)...);
}
