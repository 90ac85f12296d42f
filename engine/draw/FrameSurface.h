#pragma once
// The frame the scene is drawn into: a pixel canvas of the screen size the scene sees and
// the renderer that composes it. A window shows it; a picture taken offscreen only saves it,
// without any display library.
#include <memory>
#include <string>

#include "engine/render/PixelCanvas.h"

namespace engine {

class SceneRenderer;

class FrameSurface {
public:
    FrameSurface();
    ~FrameSurface();
    FrameSurface(const FrameSurface&) = delete;
    FrameSurface& operator=(const FrameSurface&) = delete;

    // Sizes the canvas, tells the scene its screen size and loads the fonts; false with
    // `error` set.
    bool Open(int width, int height, std::string& error);
    void Draw();
    bool SavePng(const std::string& path, std::string& error) const;
    SceneRenderer* renderer() { return drawer_.get(); }
    const PixelCanvas& canvas() const { return canvas_; }

private:
    PixelCanvas canvas_;
    std::unique_ptr<SceneRenderer> drawer_;
};

}  // namespace engine
