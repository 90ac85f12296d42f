/*
 * Keeps design events in memory and passes each one to the sink when one is set; the methods share
 * one state, created on first use.
 */
#include "game/SDK/ZTAnalytics.h"

#include <cstddef>

namespace {
struct State {
    ZTAnalytics::Sink sink;
    std::vector<ZTAnalytics::DesignEvent> recorded;
};
State& state() {
    static State s;
    return s;
}
// A long session must not grow the kept list without bound.
constexpr std::size_t kMaxRecorded = 10000;
}  // namespace

void ZTAnalytics::NewDesignEvent(const std::string& eventId, float value) {
    auto& s = state();
    // At 10000 kept events the oldest 5000 go, so the list holds 5001 after this call.
    if (s.recorded.size() >= kMaxRecorded) s.recorded.erase(s.recorded.begin(), s.recorded.begin() + kMaxRecorded / 2);
    s.recorded.push_back({eventId, value});
    if (s.sink) s.sink(eventId, value);
}

void ZTAnalytics::SetSink(Sink sink) { state().sink = std::move(sink); }
const std::vector<ZTAnalytics::DesignEvent>& ZTAnalytics::Recorded() { return state().recorded; }
void ZTAnalytics::ClearRecorded() { state().recorded.clear(); }
