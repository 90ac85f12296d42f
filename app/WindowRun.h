#pragma once
#include <cstdint>
#include <ostream>
#include <string>

struct WindowRunOptions {
    std::string contentDir;  // empty: the shipped content
    std::uint64_t seed = 0;  // 0: seeded from the clock
    bool autoplay = false;
    // With a path: no window; run `seconds` of fixed frames offscreen and save the last one.
    std::string screenshotPath;
    double seconds = 2.0;
    int fps = 60;
    std::string openScreen;  // a popup open from the first frame; empty for none
    // Offscreen too: timed pointer actions and pictures (see ScreenScript.h), then the
    // screenshot and the interface dump, when asked for, of the last frame.
    std::string scriptPath;
    std::string dumpUiPath;
    bool tutorial = false;  // a script run as a new player following the tutorial
    // Offscreen: start as a player who has reached this object (1-based); 0 for the saved one.
    int startObject = 0;
    double offsetMinutes = 0;
    // The screen the scene sees, in pixels; 0 for the reference portrait size.
    int width = 0, height = 0;
};

// True when the window backend can be loaded; else false with `why` set.
bool WindowBackendAvailable(std::string& why);
// The game in a window (or one offscreen picture). Returns the process exit code; errors
// go to `err`.
int RunWindow(const WindowRunOptions& options, std::ostream& err);
