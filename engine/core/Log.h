#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { error, warning, info };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's log. Every line goes to the sink (stderr with a level prefix unless
// replaced) and is kept in a bounded capture that tests read back.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Error(const std::string& message);
    static void Warning(const std::string& message);
    static void Info(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // nullptr restores the stderr sink.
    static void SetSink(Sink sink);

    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    // True when a captured line of that level contains the text.
    static bool Contains(LogLevel level, const std::string& text);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
