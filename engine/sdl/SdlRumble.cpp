/*
 * Plays haptic effects as timed rumbles on one SDL device and hands them to a fallback backend
 * while there is none. Open starts the subsystems, scans for a device and hooks Pump into the
 * render phase; Vibrate plays an effect at once and leaves a double click's second pulse to Pump.
 * Both go through Play, which merges overlapping pulses by means of running_ and runningUntil_.
 */
#include "engine/sdl/SdlRumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SdlRumble::Pulse SdlRumble::PulseOf(HapticEffect effect) {
    // Motors need a few tens of milliseconds to be felt at all; the heavy click is the only
    // one at full strength.
    switch (effect) {
        case HapticEffect::tick:
            return {0x2800, 0x6000, 25};
        case HapticEffect::click:
        case HapticEffect::doubleClick:
            return {0x4800, 0x9000, 40};
        case HapticEffect::heavyClick:
            return {0xb000, 0xffff, 70};
    }
    return {};
}

std::shared_ptr<SdlRumble> SdlRumble::Open(std::string& error, Clock clock) {
    std::shared_ptr<SdlRumble> rumble(new SdlRumble());
    rumble->clock_ =
        clock ? std::move(clock) : Clock([] { return static_cast<std::uint64_t>(SDL_GetTicks64()); });
    for (Uint32 system : {Uint32{SDL_INIT_GAMECONTROLLER}, Uint32{SDL_INIT_HAPTIC}}) {
        // Only subsystems started here are recorded, so the destructor does not stop one that was
        // already running.
        if (SDL_WasInit(system) == system) continue;
        if (SDL_InitSubSystem(system) == 0)
            rumble->subsystems_ |= system;
        else if (system == SDL_INIT_GAMECONTROLLER) {
            error = std::string("cannot look for game controllers: ") + SDL_GetError();
            return nullptr;
        }
    }
    rumble->Scan();
    SdlRumble* self = rumble.get();
    // The hook holds a plain pointer, because a shared one would keep the object alive through its
    // own hook.
    rumble->hook_ = Scene::AddHook(FramePhase::render, [self] { self->Pump(); });
    return rumble;
}

SdlRumble::~SdlRumble() {
    // The hook goes first as it points at this object, and the device closes before its subsystem
    // stops.
    if (hook_) Scene::RemoveHook(hook_);
    Close();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

void SdlRumble::Close() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    controller_ = nullptr;
    haptic_ = nullptr;
    deviceName_.clear();
    runningUntil_ = secondPulseAt_ = 0;
}

void SdlRumble::Scan() {
    Close();
    SDL_GameControllerUpdate();
    joysticksSeen_ = SDL_NumJoysticks();
    for (int i = 0; i < joysticksSeen_ && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            controller_ = c;
            const char* name = SDL_GameControllerName(c);
            deviceName_ = name ? name : "game controller";
        } else if (c) {
            SDL_GameControllerClose(c);
        }
    }
    // Haptic devices are only tried when no controller with rumble was found.
    for (int i = 0; !controller_ && !haptic_ && SDL_WasInit(SDL_INIT_HAPTIC) && i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
            const char* name = SDL_HapticName(i);
            deviceName_ = name ? name : "haptic device";
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
    if (hasDevice()) Log::Info("Vibrator: effects play on " + deviceName_);
}

void SdlRumble::Pump() {
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
        Log::Info("Vibrator: " + deviceName_ + " is gone");
        Close();
    }
    if (!hasDevice()) {
        // The list only changes with a plug or an unplug.
        SDL_GameControllerUpdate();
        if (SDL_NumJoysticks() != joysticksSeen_) Scan();
        return;
    }
    if (secondPulseAt_ && clock_() >= secondPulseAt_) {
        // Cleared before playing, so the second pulse comes only once.
        secondPulseAt_ = 0;
        Play(PulseOf(HapticEffect::doubleClick));
    }
}

void SdlRumble::Vibrate(HapticEffect effect) {
    if (!hasDevice()) {
        fallback_.Vibrate(effect);
        return;
    }
    Play(PulseOf(effect));
    // The gap counts from the first pulse's end: 40 + 110 puts the second 150 ms after the first
    // began.
    if (effect == HapticEffect::doubleClick) secondPulseAt_ = clock_() + PulseOf(effect).ms + doubleClickGap;
}

void SdlRumble::Play(Pulse pulse) {
    const std::uint64_t now = clock_();
    if (now < runningUntil_) {
        // A tick 50 ms into a heavy click keeps the click's strengths and lasts the longer of 25
        // and the remaining 20 ms.
        pulse.low = std::max(pulse.low, running_.low);
        pulse.high = std::max(pulse.high, running_.high);
        pulse.ms = std::max(pulse.ms, static_cast<std::uint32_t>(runningUntil_ - now));
    }
    // SDL keeps a rumble of unchanged strength going rather than starting it anew: after the
    // last one ended by our clock, the motors stop first so this pulse is felt as its own.
    if (controller_ && runningUntil_ && now >= runningUntil_) SDL_GameControllerRumble(controller_, 0, 0, 0);
    int result = -1;
    if (controller_)
        result = SDL_GameControllerRumble(controller_, pulse.low, pulse.high, pulse.ms);
    else if (haptic_)
        result = SDL_HapticRumblePlay(haptic_, std::max(pulse.low, pulse.high) / 65535.0f, pulse.ms);
    // A failed pulse is not recorded, so later ones are not merged with it.
    if (result != 0) return;
    running_ = pulse;
    runningUntil_ = now + pulse.ms;
}

}  // namespace engine
