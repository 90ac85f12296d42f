/*
 * Opens the mediation debugger and turns the services' recorded ad requests and design events into
 * text lines. The requests come first, then the events, each group read from the back so that the
 * newest leads.
 */
#include "game/SDK/ShowMediationDebugger.h"

#include <fmt/format.h>

#include "engine/services/ZTAnalytics.h"
#include "engine/services/ZTMediation.h"

void ShowMediationDebugger::ShowDebugger() {
    engine::ZTMediation::ShowMediationDebugger();
}

std::vector<ShowMediationDebugger::Entry> ShowMediationDebugger::Entries(std::size_t limit) {
    std::vector<Entry> out;
    const auto& requests = engine::ZTMediation::RecentRequests();
    std::size_t n = 0;
    for (auto it = requests.rbegin(); it != requests.rend() && n < limit; ++it, ++n)
        out.push_back({Entry::Kind::adRequest,
                       fmt::format("#{} rewarded \"{}\" at {:.1f}s: {}", it->id, it->placement,
                                   it->requestedAt, engine::ZTMediation::StatusName(it->status))});
    const auto& events = engine::ZTAnalytics::Recorded();
    // The count starts again, so a limit of 20 can give 40 lines; a limit of 0 gives none.
    n = 0;
    for (auto it = events.rbegin(); it != events.rend() && n < limit; ++it, ++n)
        out.push_back({Entry::Kind::designEvent, fmt::format("{} = {}", it->eventId, it->value)});
    return out;
}
