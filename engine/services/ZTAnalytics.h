#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the publisher's analytics: every design event becomes one JSON line
// {"time", "id", "value"} in analytics.jsonl in the data folder, and is kept in memory so
// tests and the debug screen can read it back. Fire and forget: failures only reach the log.
class ZTAnalytics {
public:
    struct DesignEvent {
        std::string eventId;
        float value = 0;
        bool operator==(const DesignEvent&) const = default;
    };
    using Sink = std::function<void(const std::string& eventId, float value)>;

    static inline const std::string fileName = "analytics.jsonl";

    static void NewDesignEvent(const std::string& eventId, float eventValue = 0);

    // Off: events are only kept (tools that replay play, like simulators, turn the file off).
    static void SetFileEnabled(bool enabled);
    static bool fileEnabled();
    static std::string FilePath();

    // An extra listener for every event; null for none.
    static void SetSink(Sink sink);
    // Oldest first; bounded, so a long session drops its oldest half now and then.
    static const std::vector<DesignEvent>& Recorded();
    static void ClearRecorded();
};

}  // namespace engine
