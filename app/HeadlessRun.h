#pragma once
#include <cstdint>
#include <ostream>
#include <string>

struct HeadlessOptions {
    double seconds = 5.0;
    int fps = 60;
    std::uint64_t seed = 1;
    std::string contentDir;  // empty: the shipped content
    bool autoplay = true;
    bool tutorial = false;  // follow the tutorial's phases too (with autoplay)
    double offsetMinutes = 0;
};

// Builds the game scene, runs it for `seconds` of fixed frames and writes one JSON
// line of state. Returns the process exit code.
int RunHeadless(const HeadlessOptions& options, std::ostream& out);
