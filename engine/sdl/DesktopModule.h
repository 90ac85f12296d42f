#pragma once
// The desktop platform (window, sound, haptics on SDL) as a module the program loads only
// when it opens a window, so SDL and the dozens of libraries behind it cost a headless run,
// a picture or a tool nothing. The module takes the engine from the program that loads it.
// This header needs no SDL.
#include <memory>
#include <string>

namespace engine {

class AudioBackend;
class VibratorBackend;

// An open window: Run shows the scene until the window is closed.
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;
    virtual void Run() = 0;
};

struct DesktopPlatform {
    // Each null with `error` set when it cannot be had.
    std::unique_ptr<DesktopWindow> (*openWindow)(int width, int height, std::string& error);
    // Installs itself as the audio backend.
    std::shared_ptr<AudioBackend> (*openAudio)(std::string& error);
    std::shared_ptr<VibratorBackend> (*openRumble)(std::string& error);
};

// The module's one entry; the number changes whenever DesktopPlatform does.
#define BEAMCALLER_DESKTOP_ENTRY "beamcaller_desktop_platform_1"
using DesktopEntry = const DesktopPlatform* (*)();

}  // namespace engine
