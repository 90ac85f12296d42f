/*
 * Runs the game inside a browser page. The first Run registers a main loop; each tick after that
 * steps the scene, draws it into canvas_ and copies the damaged rectangle to the page. Open comes
 * first, since Render does nothing without its drawer and the pointer function checks against the
 * size it stores. The page's pointer and key events arrive through the two exported C functions
 * and end in Input.
 */
#include "engine/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

// Copies the changed rectangle of the frame (RGBA bytes, `stride` pixels a row) to the page.
// clang-format off
EM_JS(void, bc_present, (const unsigned char* pixels, int stride, int x, int y, int w, int h), {
    const canvas = Module.canvas;
    if (!canvas) return;
    const ctx = canvas.getContext('2d', {alpha : false});
    let scratch = Module.beamcallerScratch;
    if (!scratch || scratch.width !== w || scratch.height !== h)
        scratch = Module.beamcallerScratch = ctx.createImageData(w, h);
    const rowBytes = w * 4;
    for (let row = 0; row < h; ++row) {
        // Byte address of the row's first pixel: with a stride of 100, x 10 and y 2, row 0 starts
        // (2 * 100 + 10) * 4 = 840 bytes in.
        const from = pixels + ((y + row) * stride + x) * 4;
        scratch.data.set(HEAPU8.subarray(from, from + rowBytes), row * rowBytes);
    }
    ctx.putImageData(scratch, x, y);
});
// clang-format on

namespace engine {
namespace {
// Stored by Open for the pointer function, which has no canvas to ask. While both are 0, every
// position counts as outside.
int gWidth = 0, gHeight = 0;
bool gPointerDown = false;
WebCanvas* gCanvas = nullptr;

void Tick(void*) {
    if (gCanvas) gCanvas->Run();
}
}  // namespace

WebCanvas::WebCanvas() = default;
WebCanvas::~WebCanvas() {
    // The browser's loop is not cancelled here, so Tick must find null instead of a destroyed
    // canvas.
    if (gCanvas == this) gCanvas = nullptr;
}

bool WebCanvas::Open(int width, int height, const std::string& fontPath, const std::string& boldFontPath,
                     std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the screen size must be positive";
        return false;
    }
    gWidth = width;
    gHeight = height;
    canvas_.Resize(width, height);
    // Interface, camera and pixel canvas share one size, so a screen unit is one pixel of the
    // frame.
    Canvas::screenSize = Camera::screenSize = {static_cast<float>(width), static_cast<float>(height)};
    EM_ASM(
        {
            if (Module.canvas) {
                Module.canvas.width = $0;
                Module.canvas.height = $1;
            }
        },
        width, height);
    drawer_ = std::make_unique<SceneRenderer>(canvas_);
    return drawer_->LoadFonts(fontPath, boldFontPath, error);
}

void WebCanvas::Render() {
    if (!drawer_) return;
    drawer_->DrawFrame();
    // The first upload covers the whole frame, whatever the drawer reports. After that the damage
    // is that of the DrawFrame just above, so the order matters.
    PixelRect damage =
        fullUpload_ ? PixelRect{0, 0, canvas_.width(), canvas_.height()} : drawer_->lastDamage();
    fullUpload_ = false;
    if (damage.empty()) return;
    bc_present(reinterpret_cast<const unsigned char*>(canvas_.pixels()), canvas_.width(), damage.x, damage.y,
               damage.w, damage.h);
}

void WebCanvas::Run() {
    if (gCanvas != this) {
        // First call: hand the loop to the browser; it calls back here once per animation frame.
        gCanvas = this;
        last_ = emscripten_get_now();
        // A rate of 0 follows the browser's animation frames, and false makes this call return at
        // once. The WebCanvas must therefore outlive the caller's use of Run for frames to
        // continue.
        emscripten_set_main_loop_arg(Tick, nullptr, 0, false);
        return;
    }
    const double now = emscripten_get_now();
    // A tab in the background gets no frames; coming back must not fling the game forward.
    const float dt = std::min(static_cast<float>((now - last_) / 1000.0), 0.1f);
    // Takes the real time, so what the cap cut off is dropped: after a 5 s gap the scene advances
    // 0.1 s and does not catch up.
    last_ = now;
    Scene::Frame(dt);
    Render();
    // Counts the work of the scene and the drawing, not the wait for the next frame.
    spentMs_ += emscripten_get_now() - now;
    ++frames_;
}

double WebCanvas::TakeMeanFrameMs() {
    const double mean = frames_ ? spentMs_ / frames_ : 0;
    spentMs_ = 0;
    frames_ = 0;
    return mean;
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void beamcaller_web_pointer(int down, float x, float y) {
    using namespace engine;
    // The right and bottom limits are exclusive: x equal to gWidth is already outside.
    const bool inside = x >= 0 && y >= 0 && x < gWidth && y < gHeight;
    // A press outside the game is not on it; a held pointer dragged out stays on the edge.
    if (down && !gPointerDown && !inside) return;
    gPointerDown = down != 0;
    const float cx = std::clamp(x, 0.0f, static_cast<float>(gWidth));
    const float cy = std::clamp(y, 0.0f, static_cast<float>(gHeight));
    // The page's y grows downwards and Input's upwards: at a height of 800, y 100 becomes 700.
    Input::SetPointer(gPointerDown, Vector2{cx, static_cast<float>(gHeight) - cy});
}

EMSCRIPTEN_KEEPALIVE void beamcaller_web_key(int code, int down) {
    using namespace engine;
    KeyCode key = KeyCode::none;
    if (code == 1) key = KeyCode::escape;
    if (code == 2) key = KeyCode::space;
    if (code == 3) key = KeyCode::returnKey;
    // Relies on KeyCode listing its letters in alphabetical order without gaps: 'c' becomes
    // KeyCode::a plus 2. Codes that match nothing stay none and are ignored.
    if (code >= 'a' && code <= 'z') key = static_cast<KeyCode>(static_cast<int>(KeyCode::a) + (code - 'a'));
    if (key != KeyCode::none) Input::SetKey(key, down != 0);
}
}
