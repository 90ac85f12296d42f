/*
 * Passes Error, Warning and Info through Write, which shortens the text, stores it in the capture,
 * then hands it to the sink or to stderr. The capture functions work on those stored lines, so
 * they see the shortened text. Everything shares one static state, built on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kCaptureLimit = 4096;
// A line that quotes outside input (a save file, design data) could be megabytes long.
constexpr std::size_t kLineLimit = 2048;

std::string Bounded(const std::string& message) {
    if (message.size() <= kLineLimit) return message;
    // message[cut] is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
    // back, so no character is split: a three-byte character starting at 2047 moves the cut from
    // 2048 to 2047.
    std::size_t cut = kLineLimit;
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    return message.substr(0, cut) + "... (" + std::to_string(message.size() - cut) + " more bytes)";
}

struct LogState {
    Log::Sink sink;
    std::vector<LogEntry> captured;
};

LogState& State() {
    static LogState s;
    return s;
}

void WriteStderr(LogLevel level, const std::string& message) {
    std::fprintf(stderr, "[%s] %s\n", Log::LevelName(level), message.c_str());
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::error:
            return "error";
        case LogLevel::warning:
            return "warning";
        case LogLevel::info:
            return "info";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& text) {
    const std::string message = Bounded(text);
    auto& s = State();
    // A full capture loses its oldest 2048 lines in one go, so the shift of the remaining lines
    // happens once per 2048 writes rather than on each.
    if (s.captured.size() >= kCaptureLimit)
        s.captured.erase(s.captured.begin(), s.captured.begin() + kCaptureLimit / 2);
    s.captured.push_back({level, message});
    if (s.sink) {
        // Called through a copy: the sink may replace itself while it runs.
        Sink sink = s.sink;
        sink(level, message);
    } else {
        WriteStderr(level, message);
    }
}

void Log::Error(const std::string& message) {
    Write(LogLevel::error, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::warning, message);
}
void Log::Info(const std::string& message) {
    Write(LogLevel::info, message);
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

const std::vector<LogEntry>& Log::Captured() {
    return State().captured;
}

void Log::ClearCaptured() {
    State().captured.clear();
}

bool Log::Contains(LogLevel level, const std::string& text) {
    for (auto& e : State().captured)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
