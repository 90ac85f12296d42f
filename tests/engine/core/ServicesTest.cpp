/*
 * Drives the engine's static services and checks what they report: pointer and key edges, seeded
 * random numbers, scaled time and the log. The input and time tests set state first, let
 * Scene::Frame take it up and then read the getters, so the order of feeding, frame and reading
 * matters. The random and log checks need no frame.
 */
#include <set>

#include "CoreFixture.h"

using namespace engine;

class InputTest : public CoreTest {};

TEST_F(InputTest, PointerEdgesPerFrame) {
    struct Step {
        bool feed;  // pointer state fed before the frame
        bool down, held, up;
    };
    // The third step feeds true again and expects held without down, so a press is an edge for one
    // frame. On release, up comes together with held already false.
    const Step steps[] = {{false, false, false, false},
                          {true, true, true, false},
                          {true, false, true, false},
                          {false, false, false, true},
                          {false, false, false, false}};
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(frame++);
        Input::SetPointer(s.feed, {3, 4});
        Scene::Frame(0.1f);
        EXPECT_EQ(Input::GetMouseButtonDown(0), s.down);
        EXPECT_EQ(Input::GetMouseButton(0), s.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), s.up);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
    EXPECT_EQ(Input::mousePosition(), Vector3(3, 4, 0));
}

TEST_F(InputTest, TapShorterThanAFrameIsNotLost) {
    Input::SetPointer(true, {1, 1});
    // Both feeds land before one frame. The press has to show in that frame and the release in the
    // next, so keeping just the last fed state would lose the tap.
    Input::SetPointer(false, {1, 1});
    Input::PressKey(KeyCode::escape);
    Scene::Frame(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::space));
    Scene::Frame(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::escape));
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Random::InitState(7);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
    Random::InitState(7);
    for (float v : first) EXPECT_EQ(Random::value(), v);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_TRUE(v >= 0 && v <= 1);
        float f = Random::Range(-2.0f, 3.0f);
        ASSERT_TRUE(f >= -2 && f <= 3);
        seen.insert(Random::Range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2})) << "max is excluded, every other value appears";
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range is 2^32 - 1, more than an int32_t holds.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

class TimeTest : public CoreTest {};

TEST_F(TimeTest, ScaledAndUnscaledTimeAdvancePerFrame) {
    Scene::Frame(0.1f);
    Time::timeScale = 2;
    Scene::Frame(0.1f);
    Time::timeScale = -1;  // treated as paused
    Scene::Frame(0.1f);
    EXPECT_EQ(Time::frameCount(), 3);
    // Scaled time is 0.1 + 0.1 * 2 + 0 = 0.3, and unscaled time reaches the same 0.3 as three
    // steps of 0.1.
    EXPECT_FLOAT_EQ(Time::time(), 0.3f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    double clock = 12.5;
    Time::SetClock([&] { return clock; });
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 12.5f);
}

TEST_F(TimeTest, LogCapturesAndForwardsToTheSink) {
    std::vector<std::string> sunk;
    Log::SetSink(
        [&](LogLevel l, const std::string& m) { sunk.push_back(std::string(Log::LevelName(l)) + ":" + m); });
    Log::Error("bad");
    Log::Warning("odd");
    Log::Info("fine");
    EXPECT_EQ(sunk, (std::vector<std::string>{"error:bad", "warning:odd", "info:fine"}));
    ASSERT_EQ(Log::Captured().size(), 3u);
    EXPECT_TRUE(Log::Contains(LogLevel::warning, "od"));
    EXPECT_FALSE(Log::Contains(LogLevel::error, "odd"));
}
