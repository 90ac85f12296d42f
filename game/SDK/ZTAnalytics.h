#pragma once
// Gateway to the publisher's analytics: design events with an id and a value. Events go to
// a replaceable sink and are also kept, so tests and tools can read them back.
#include <functional>
#include <string>
#include <vector>

class ZTAnalytics {
public:
    struct DesignEvent {
        std::string eventId;
        float value = 0;
        bool operator==(const DesignEvent&) const = default;
    };
    using Sink = std::function<void(const std::string& eventId, float value)>;

    static void NewDesignEvent(const std::string& eventId, float value = 0);

    // Null means events are only kept.
    static void SetSink(Sink sink);
    static const std::vector<DesignEvent>& Recorded();
    static void ClearRecorded();
};
