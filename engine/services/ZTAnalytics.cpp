/*
 * Takes each design event through three stages in a fixed order: a bounded list in memory, a JSON
 * line appended to a file if that is enabled, then a listener if one is set. The stages share one
 * state object that has no locking, so calls are expected from one thread. A failed write is
 * logged and does not keep the event from the listener.
 */
#include "engine/services/ZTAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/services/UtcClock.h"

namespace engine {

namespace {
struct State {
    ZTAnalytics::Sink sink;
    std::vector<ZTAnalytics::DesignEvent> recorded;
    bool fileEnabled = true;
    bool writeFailureReported = false;
};
State& state() {
    static State s;
    return s;
}
constexpr std::size_t kMaxRecorded = 10000;

// ISO 8601 in UTC with milliseconds, e.g. 2024-03-05T07:08:09.123Z.
std::string TimeText(UtcClock::TimePoint t) {
    using namespace std::chrono;
    const auto ms = floor<milliseconds>(t);
    // Floor rounds towards the past, so the time of day is never negative, even before 1970: -1 ms
    // falls on day -1 with 86,399,999 ms left over, which prints as 23:59:59.999.
    const auto day = floor<days>(ms);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> hms{ms - day};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), static_cast<int>(hms.subseconds().count()));
    return buf;
}

void Append(const std::string& eventId, float value) {
    State& s = state();
    nlohmann::json line;
    line["time"] = TimeText(UtcClock::Now());
    line["id"] = eventId;
    // JSON has no NaN or infinity; such a value is written as null rather than breaking the line.
    if (std::isfinite(value))
        line["value"] = value;
    else
        line["value"] = nullptr;
    // The replace handler swaps invalid UTF-8 in an id for U+FFFD where the default one would
    // throw. Indent -1 adds no line breaks, and those inside an id are escaped, so an event stays
    // on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    const std::string path = ZTAnalytics::FilePath();
    // One appending write: a file stream's buffer and locale cost many times the line itself.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    bool written = fd >= 0 && WriteAll(fd, text.data(), text.size());
    // Some file systems report a write error only on close, so that counts as a failure too.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        // Only the first of a run of failures is logged; a successful write rearms the message.
        if (!s.writeFailureReported) Log::Error("ZTAnalytics: cannot append to " + path);
        s.writeFailureReported = true;
    } else {
        s.writeFailureReported = false;
    }
}
}  // namespace

void ZTAnalytics::NewDesignEvent(const std::string& eventId, float eventValue) {
    State& s = state();
    // At 10,000 events the oldest 5,000 go in one erase, so the remaining ones are shifted once
    // per 5,000 events, not on every new one.
    if (s.recorded.size() >= kMaxRecorded)
        s.recorded.erase(s.recorded.begin(), s.recorded.begin() + kMaxRecorded / 2);
    s.recorded.push_back({eventId, eventValue});
    if (s.fileEnabled) Append(eventId, eventValue);
    if (s.sink) s.sink(eventId, eventValue);
}

void ZTAnalytics::SetFileEnabled(bool enabled) {
    state().fileEnabled = enabled;
}
bool ZTAnalytics::fileEnabled() {
    return state().fileEnabled;
}
std::string ZTAnalytics::FilePath() {
    return Application::persistentDataPath() + "/" + fileName;
}
void ZTAnalytics::SetSink(Sink sink) {
    state().sink = std::move(sink);
}
// This is the live list: a later event can reallocate or trim it, which invalidates iterators and
// element references.
const std::vector<ZTAnalytics::DesignEvent>& ZTAnalytics::Recorded() {
    return state().recorded;
}
void ZTAnalytics::ClearRecorded() {
    state().recorded.clear();
}

}  // namespace engine
