#pragma once
// The game's name for the publisher's analytics: design events with an id and a value. All of
// it is the engine's service (a JSON line per event in the data folder, kept in memory too).
#include <string>
#include <vector>

#include "engine/services/ZTAnalytics.h"

class ZTAnalytics {
public:
    using DesignEvent = engine::ZTAnalytics::DesignEvent;
    using Sink = engine::ZTAnalytics::Sink;

    static void NewDesignEvent(const std::string& eventId, float value = 0) {
        engine::ZTAnalytics::NewDesignEvent(eventId, value);
    }

    // Null means events are only written and kept.
    static void SetSink(Sink sink) { engine::ZTAnalytics::SetSink(std::move(sink)); }
    static const std::vector<DesignEvent>& Recorded() { return engine::ZTAnalytics::Recorded(); }
    static void ClearRecorded() { engine::ZTAnalytics::ClearRecorded(); }
};
