#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/draw/SceneRenderer.h"

namespace engine {
namespace {
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::a) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::f1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::escape;
        case SDLK_AC_BACK:
            return KeyCode::escape;
        case SDLK_SPACE:
            return KeyCode::space;
        case SDLK_RETURN:
            return KeyCode::returnKey;
        case SDLK_BACKSPACE:
            return KeyCode::backspace;
        case SDLK_TAB:
            return KeyCode::tab;
        case SDLK_UP:
            return KeyCode::upArrow;
        case SDLK_DOWN:
            return KeyCode::downArrow;
        case SDLK_LEFT:
            return KeyCode::leftArrow;
        case SDLK_RIGHT:
            return KeyCode::rightArrow;
        default:
            return KeyCode::none;
    }
}

// The scene's screen has its origin bottom-left. False in the letterbox bars, outside the game.
bool ToScreen(float logicalX, float logicalY, int width, int height, Vector2& screen) {
    const bool inside = logicalX >= 0 && logicalY >= 0 && logicalX < width && logicalY < height;
    const float x = std::clamp(logicalX, 0.0f, static_cast<float>(width));
    const float y = std::clamp(logicalY, 0.0f, static_cast<float>(height));
    screen = {x, static_cast<float>(height) - y};
    return inside;
}
}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool SdlWindow::Open(const Options& options, std::string& error) {
    options_ = options;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches arrive as finger events; the copies as mouse events would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 systems = options.offscreen ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        error = std::string("cannot start the display (") + SDL_GetError() +
                "); run with --headless, or --screenshot for a picture without a display";
        return false;
    }
    sdlStarted_ = true;
    if (!options.offscreen) {
        // Without a display SDL falls back to a driver that shows nothing: the game would play
        // and save unseen, with nobody able to stop it.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool invisible =
            driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
            error =
                "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset or unreachable); "
                "run with --headless, or --screenshot for a picture without a display";
            return false;
        }
    }

    if (options.width <= 0 || options.height <= 0) {
        error = "the screen size must be positive";
        return false;
    }
    if (!options.offscreen) {
        // Portrait, as tall as the display allows with a margin.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        int h = std::max(240, static_cast<int>(usable.h * 0.9f));
        int w = std::max(110, h * options.width / options.height);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_)
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       options.width, options.height);
        if (!renderer_ || !frame_) {
            error = std::string("cannot create the renderer: ") + SDL_GetError();
            return false;
        }
        // The scene always sees the reference screen; SDL letterboxes it into the window and
        // maps the mouse back.
        SDL_RenderSetLogicalSize(renderer_, options.width, options.height);
    }
    return surface_.Open(options.width, options.height, error);
}

void SdlWindow::SetPointer(bool down, float logicalX, float logicalY) {
    Vector2 screen;
    const bool inside = ToScreen(logicalX, logicalY, options_.width, options_.height, screen);
    // A press in the bars is not on the game (under a popup it would reach the field
    // behind it); a held pointer dragged there stays on the edge.
    if (down && !pointerDown_ && !inside) return;
    pointerDown_ = down;
    Input::SetPointer(down, screen);
}

bool SdlWindow::PumpEvents() {
    if (options_.offscreen) return true;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            // Some drivers lose texture contents with the device.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                fullUpload_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::EnterBackground();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    Application::EnterBackground();
                // The release may never come once the window is gone from under the pointer.
                if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     e.window.event == SDL_WINDOWEVENT_MINIMIZED) &&
                    pointerDown_) {
                    pointerDown_ = false;
                    const Vector3 at = Input::mousePosition();
                    Input::SetPointer(false, {at.x, at.y});
                    fingerId_ = -1;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    SetPointer(e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                               static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    SetPointer(pointerDown_, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::AddScroll(
                    {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.type == SDL_FINGERDOWN && fingerId_ < 0)
                    fingerId_ = static_cast<long long>(e.tfinger.fingerId);
                if (static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * ww),
                                          static_cast<int>(e.tfinger.y * wh), &lx, &ly);
                const bool up = e.type == SDL_FINGERUP;
                SetPointer(!up, lx, ly);
                // A finger that landed in the bars is not followed.
                if (up || !pointerDown_) fingerId_ = -1;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat)
                    if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::none)
                        Input::SetKey(k, e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    return open;
}

void SdlWindow::Render() {
    if (!surface_.renderer()) return;
    surface_.Draw();
    if (!renderer_) return;
    const PixelCanvas& canvas = surface_.canvas();
    // Only what the frame repainted goes up to the window's texture.
    PixelRect damage =
        fullUpload_ ? PixelRect{0, 0, canvas.width(), canvas.height()} : surface_.renderer()->lastDamage();
    fullUpload_ = false;
    if (!damage.empty()) {
        const SDL_Rect rect{damage.x, damage.y, damage.w, damage.h};
        SDL_UpdateTexture(frame_, &rect,
                          canvas.pixels() + static_cast<std::size_t>(damage.y) * canvas.width() + damage.x,
                          canvas.width() * 4);
    }
    // The bars around the letterboxed game stay black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::SavePng(const std::string& path, std::string& error) {
    return surface_.SavePng(path, error);
}

void SdlWindow::Run() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 deadline = last;
    while (!Application::quitRequested() && PumpEvents()) {
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(freq);
        last = now;
        // A stall (dragging the window, a breakpoint) must not fling the game forward.
        Scene::Frame(std::min(dt, 0.1f));
        // Nobody sees a minimized window: the game goes on at a trickle of frames.
        const bool shown = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
        if (shown) Render();
        const int fps = !shown ? 10 : Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        // Sleep to a deadline rather than for the rest of this frame, so rounding to whole
        // milliseconds does not add up; after a long frame start afresh instead of racing.
        const Uint64 budget = freq / static_cast<Uint64>(fps);
        deadline += budget;
        now = SDL_GetPerformanceCounter();
        if (deadline + budget < now) deadline = now;
        if (deadline > now) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / freq));
    }
}

}  // namespace engine
