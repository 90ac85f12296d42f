/*
 * Owns the canvas and the renderer painting into it. Until Open has created that renderer, Draw
 * does nothing and SavePng fails with a message.
 */
#include "engine/draw/FrameSurface.h"

#include "engine/draw/PngWriter.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

FrameSurface::FrameSurface() = default;
FrameSurface::~FrameSurface() = default;

bool FrameSurface::Open(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the screen size must be positive";
        return false;
    }
    canvas_.Resize(width, height);
    Canvas::screenSize = Camera::screenSize = {static_cast<float>(width), static_cast<float>(height)};
    // The canvas must have its size by now: the renderer copies width and height once, in its
    // constructor, and keeps them for its later frames.
    drawer_ = std::make_unique<SceneRenderer>(canvas_);
    return drawer_->LoadFonts(error);
}

void FrameSurface::Draw() {
    if (drawer_) drawer_->DrawFrame();
}

bool FrameSurface::SavePng(const std::string& path, std::string& error) const {
    if (!drawer_) {
        error = "nothing to save: the window is not open";
        return false;
    }
    return WritePng(path, canvas_.pixels(), canvas_.width(), canvas_.height(), error);
}

}  // namespace engine
