#pragma once
// A progress line on standard error for work that takes longer than a second, only when
// standard error is a terminal: logs and pipes get the results alone.
#include <chrono>
#include <string>

namespace tools {

class ProgressLine {
public:
    ProgressLine(std::string what, int total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Update(int done);
    bool enabled() const { return enabled_; }

private:
    std::string what_;
    int total_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace tools
