#include "engine/core/Event.h"

#include <algorithm>

namespace engine::detail {
namespace {
// Never destroyed: static events of other files may outlive any local static here.
std::vector<EventBase*>& Registry() {
    static auto* r = new std::vector<EventBase*>();
    return *r;
}
}  // namespace

EventBase::EventBase() {
    Registry().push_back(this);
}

EventBase::~EventBase() {
    std::erase(Registry(), this);
}

void EventBase::ClearAll() {
    for (EventBase* e : Registry()) e->Clear();
}

}  // namespace engine::detail
