#pragma once
// The vibrator on the desktop: the predefined effects as short rumbles of the first
// rumble-capable device SDL finds (a game controller, else a haptic device). Without one,
// effects are recorded and logged once, as by the log backend; a device plugged in later is
// taken up on the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/services/Vibrator.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

class SdlRumble : public VibratorBackend {
public:
    // Milliseconds of a steady clock; SDL's ticks unless a test gives its own.
    using Clock = std::function<std::uint64_t()>;

    // One rumble: motor strengths 0…65535 and how long it lasts.
    struct Pulse {
        std::uint16_t low = 0, high = 0;
        std::uint32_t ms = 0;
    };
    static Pulse PulseOf(HapticEffect effect);
    // Milliseconds between the two pulses of a double click.
    static constexpr std::uint32_t doubleClickGap = 110;

    // Starts SDL's controller and haptic subsystems; null with `error` when SDL cannot.
    static std::shared_ptr<SdlRumble> Open(std::string& error, Clock clock = nullptr);
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    void Vibrate(HapticEffect effect) override;
    // Plays the second pulse of a double click when due and looks for a device when there is
    // none; runs after every frame.
    void Pump();

    bool hasDevice() const { return controller_ || haptic_; }
    const std::string& deviceName() const { return deviceName_; }
    // What played while no device was there.
    const LogVibratorBackend& fallback() const { return fallback_; }

private:
    SdlRumble() = default;
    void Scan();
    void Close();
    void Play(Pulse pulse);

    Clock clock_;
    std::uint32_t subsystems_ = 0;
    HookId hook_ = 0;
    _SDL_GameController* controller_ = nullptr;
    _SDL_Haptic* haptic_ = nullptr;
    std::string deviceName_;
    int joysticksSeen_ = -1;
    LogVibratorBackend fallback_;
    // A running rumble is never cut short or weakened by a lighter one that comes after it.
    Pulse running_;
    std::uint64_t runningUntil_ = 0;
    std::uint64_t secondPulseAt_ = 0;  // 0: none pending
};

}  // namespace engine
