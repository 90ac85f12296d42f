#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/FrameSurface.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SceneRenderer;

// The game's surface: a resizable portrait window (the reference size scaled to fit the
// display, letterboxed), or offscreen for screenshots without a display. Either way the
// frame is composed in a pixel canvas of the reference size; the window shows it scaled. Mouse and first
// touch feed the primary pointer, keys feed Input; the scene sees a screen of the reference size either way.
class SdlWindow {
public:
    struct Options {
        std::string title = "Beamcaller";
        int width = 1125, height = 2436;  // logical size the scene sees
        bool offscreen = false;
    };

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with `error` set (no display, no font, …).
    bool Open(const Options& options, std::string& error);
    // Feeds pending events to Input; false once the window was closed.
    bool PumpEvents();
    void Render();  // draws the scene and presents it
    bool SavePng(const std::string& path, std::string& error);
    SceneRenderer* renderer() { return surface_.renderer(); }
    const PixelCanvas& canvas() const { return surface_.canvas(); }
    // Until closed: events, one scene frame with the real frame time, render; paced to
    // Application::targetFrameRate (60 when unset).
    void Run();

private:
    void SetPointer(bool down, float logicalX, float logicalY);

    Options options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // the canvas on its way to the window
    bool fullUpload_ = true;
    FrameSurface surface_;
    bool pointerDown_ = false;
    long long fingerId_ = -1;
};

}  // namespace engine
