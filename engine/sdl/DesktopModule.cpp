// The entry of the desktop module (see DesktopModule.h).
#include "engine/sdl/DesktopModule.h"

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRumble.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {
namespace {
class OpenWindow : public DesktopWindow {
public:
    void Run() override { window.Run(); }
    SdlWindow window;
};

// A size that is not positive on both sides leaves the window's default options in place.
std::unique_ptr<DesktopWindow> Open(int width, int height, std::string& error) {
    auto open = std::make_unique<OpenWindow>();
    SdlWindow::Options options;
    if (width > 0 && height > 0) {
        options.width = width;
        options.height = height;
    }
    if (!open->window.Open(options, error)) return nullptr;
    return open;
}

std::shared_ptr<AudioBackend> Audio(std::string& error) {
    return SdlAudio::Open(error);
}

std::shared_ptr<VibratorBackend> Rumble(std::string& error) {
    return SdlRumble::Open(error);
}

// The order must match the fields of DesktopPlatform: window, audio, rumble.
const DesktopPlatform platform{Open, Audio, Rumble};
}  // namespace
}  // namespace engine

// C linkage keeps the symbol unmangled, so it can be looked up by the text in
// BEAMCALLER_DESKTOP_ENTRY; the two must be changed together. The result points at a static
// object, valid only while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const engine::DesktopPlatform*
beamcaller_desktop_platform_1() {
    return &engine::platform;
}
