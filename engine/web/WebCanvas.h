#pragma once
// The game's surface in the browser: the frame is composed in a pixel canvas of the reference
// size, and only the changed rectangle goes to the page's <canvas> each frame. The page feeds
// the pointer (mouse or first touch) and keys through the functions below; the loop runs on the
// browser's animation frames.
#include <memory>
#include <string>

#include "engine/render/PixelCanvas.h"

namespace engine {

class SceneRenderer;

class WebCanvas {
public:
    WebCanvas();
    ~WebCanvas();

    // Fonts are files of the page's virtual file system. False with `error` set.
    bool Open(int width, int height, const std::string& fontPath, const std::string& boldFontPath,
              std::string& error);
    void Render();
    // Until the page goes away: one scene frame per animation frame with the real frame time.
    void Run();
    SceneRenderer* renderer() { return drawer_.get(); }
    const PixelCanvas& canvas() const { return canvas_; }
    // Mean cost of a frame since the last call, in milliseconds; 0 when none ran.
    double TakeMeanFrameMs();

private:
    PixelCanvas canvas_;
    std::unique_ptr<SceneRenderer> drawer_;
    bool fullUpload_ = true;
    double last_ = 0;
    double spentMs_ = 0;
    int frames_ = 0;
};

}  // namespace engine

extern "C" {
// Logical pixels of the reference screen, origin top-left; the page maps CSS pixels to them.
void beamcaller_web_pointer(int down, float x, float y);
// 1 Escape (or the back gesture), 2 space, 3 return; the designers' letter keys as 'a'..'z'.
void beamcaller_web_key(int code, int down);
}
