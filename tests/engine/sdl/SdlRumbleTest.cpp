// Haptic effects on a rumble-capable controller, here SDL's virtual one: each effect is a
// rumble of its own strength, a lighter one never cuts a heavier one short, a double click
// is two pulses, and without a device the effects are only recorded.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlRumble.h"

namespace {
using engine::HapticEffect;
using engine::SdlRumble;

// The pad's rumble callback and the clock handed to SdlRumble both point into this fixture, so
// neither the pad nor the SdlRumble may outlive it; TearDown ends both. Tests move time by adding
// milliseconds to now and never sleep.
class SdlRumbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        // By default SDL ignores joystick events while the program has no focused window, and this
        // test opens none.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        // The order matters: the SdlRumble goes first, while its device is still attached and the
        // subsystem it uses is still running.
        rumble.reset();
        // A negative index means that nothing is attached, either because Attach was not reached
        // or failed, or because the test detached the pad itself.
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        engine::Scene::Reset();
    }

    // A virtual game controller that records every rumble asked of it.
    bool Attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        // SDL hands this pointer back on each rumble. The callback is a plain C function pointer,
        // so the lambda cannot capture and has to reach the vector this way.
        desc.userdata = &rumbles;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            static_cast<std::vector<std::pair<int, int>>*>(userdata)->push_back({low, high});
            // Zero tells SDL that the rumble succeeded.
            return 0;
        };
        device = SDL_JoystickAttachVirtualEx(&desc);
        return device >= 0;
    }
    void Open() {
        std::string error;
        rumble = SdlRumble::Open(error, [this] { return now; });
        ASSERT_NE(rumble, nullptr) << error;
    }

    std::vector<std::pair<int, int>> rumbles;  // low, high; (0, 0) stops
    int device = -1;
    std::uint64_t now = 1000;
    std::shared_ptr<SdlRumble> rumble;
};

TEST_F(SdlRumbleTest, EffectsRumbleTheControllerAndALighterOneNeverCutsAHeavierShort) {
    if (!Attach()) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    Open();
    ASSERT_TRUE(rumble->hasDevice());
    EXPECT_EQ(rumble->deviceName(), "test pad");

    rumble->Vibrate(HapticEffect::heavyClick);
    const SdlRumble::Pulse heavy = SdlRumble::PulseOf(HapticEffect::heavyClick);
    ASSERT_FALSE(rumbles.empty());
    EXPECT_EQ(rumbles.back(), (std::pair<int, int>{heavy.low, heavy.high}));
    // Ten milliseconds on, the heavy click is still running, so the last rumble the pad saw must
    // still be the heavy one.
    now += 10;
    rumble->Vibrate(HapticEffect::tick);  // while the heavy click runs
    EXPECT_EQ(rumbles.back(), (std::pair<int, int>{heavy.low, heavy.high}));

    // A full second later the heavy click is long over, so the same light tick now gets through
    // with its own strength.
    now += 1000;
    rumble->Vibrate(HapticEffect::tick);
    const SdlRumble::Pulse tick = SdlRumble::PulseOf(HapticEffect::tick);
    EXPECT_EQ(rumbles.back(), (std::pair<int, int>{tick.low, tick.high}));
    EXPECT_LT(tick.high, heavy.high);
    // Effects that reach a device are not recorded in the fallback as well.
    EXPECT_TRUE(rumble->fallback().played.empty());
}

TEST_F(SdlRumbleTest, ADoubleClickIsTwoPulsesAFrameApartFromTheGap) {
    if (!Attach()) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    Open();
    const SdlRumble::Pulse click = SdlRumble::PulseOf(HapticEffect::doubleClick);
    const std::pair<int, int> pulse{click.low, click.high};
    rumble->Vibrate(HapticEffect::doubleClick);
    // Only rumbles of exactly this strength are counted, so a stop, recorded as (0, 0), does not
    // disturb the count.
    auto count = [&] { return std::count(rumbles.begin(), rumbles.end(), pulse); };
    EXPECT_EQ(count(), 1);
    // The second pulse is due at the pulse's length plus the gap after the first. This stops one
    // millisecond short, so the frame must not send it; one more millisecond makes it due.
    now += click.ms + SdlRumble::doubleClickGap - 1;
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(count(), 1);
    now += 1;
    engine::Scene::Frame(0.016f);  // after every frame, the due pulse
    EXPECT_EQ(count(), 2);
    // Once both pulses are out nothing is left waiting, however much time passes.
    now += 1000;
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(count(), 2);
}

TEST_F(SdlRumbleTest, WithoutADeviceEffectsAreRecordedAndAPluggedOneIsTakenUp) {
    Open();
    // Real hardware would take the effects, and the fallback checked below would stay empty.
    if (rumble->hasDevice()) GTEST_SKIP() << "a real rumble device is attached: " << rumble->deviceName();
    rumble->Vibrate(HapticEffect::tick);
    rumble->Vibrate(HapticEffect::heavyClick);
    EXPECT_EQ(rumble->fallback().played,
              (std::vector<HapticEffect>{HapticEffect::tick, HapticEffect::heavyClick}));
    EXPECT_TRUE(rumbles.empty());

    if (!Attach()) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    // The device is looked for again during a frame, so one attached after Open is picked up
    // without reopening.
    engine::Scene::Frame(0.016f);
    ASSERT_TRUE(rumble->hasDevice());
    rumble->Vibrate(HapticEffect::click);
    EXPECT_FALSE(rumbles.empty());

    SDL_JoystickDetachVirtual(device);
    // The pad is already detached, and TearDown must not detach that index a second time.
    device = -1;
    engine::Scene::Frame(0.016f);
    EXPECT_FALSE(rumble->hasDevice());
    rumble->Vibrate(HapticEffect::tick);
    // The tick and the heavy click from before the pad, plus this tick, make three; the click in
    // between went to the pad.
    EXPECT_EQ(rumble->fallback().played.size(), 3u);
}
}  // namespace
