/*
 * Checks that design events are appended to a file as one JSON object per line and also kept in
 * memory, and that haptic effects reach a replaceable backend. The event tests pin the clock and
 * start without a file, then send events and compare the parsed lines with the recorded list. File
 * path, recorded list, file switch, clock and vibrator backend are static state, so a test has to
 * put back what it changes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/UtcClock.h"
#include "engine/services/Vibrator.h"
#include "engine/services/ZTAnalytics.h"

namespace {

using engine::ZTAnalytics;
using namespace std::chrono;

// Reads the file back line by line. A missing file gives an empty list, and a line that is not
// complete JSON makes parse throw and fails the test, so a raw line break inside an event would be
// caught here.
std::vector<nlohmann::json> FileLines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(ZTAnalytics::FilePath());
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Events are appended, so lines left by an interrupted run would otherwise be counted with
        // the new ones.
        std::filesystem::remove(ZTAnalytics::FilePath());
        ZTAnalytics::ClearRecorded();
        ZTAnalytics::SetFileEnabled(true);
        // A fixed instant with milliseconds lets the test compare the whole time text,
        // 2024-03-05T07:08:09.123Z.
        engine::UtcClock::Set([] { return sys_days(2024y / March / 5) + 7h + 8min + 9s + 123ms; });
    }
    void TearDown() override {
        engine::UtcClock::Set(nullptr);
        std::filesystem::remove(ZTAnalytics::FilePath());
    }
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineAndKeptInMemory) {
    ZTAnalytics::NewDesignEvent("ChallengeFailed:timeUp:2:7");
    ZTAnalytics::NewDesignEvent("OnStatUpgraded:Summon \"Power\"\n", 12);
    // JSON has no NaN, so the value has to arrive as null while the line itself stays readable.
    ZTAnalytics::NewDesignEvent("Broken:", std::numeric_limits<float>::quiet_NaN());

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // An event sent without a value is written with 0.
    EXPECT_EQ(lines[0], (nlohmann::json{{"time", "2024-03-05T07:08:09.123Z"},
                                        {"id", "ChallengeFailed:timeUp:2:7"},
                                        {"value", 0.0}}));
    EXPECT_EQ(lines[1]["id"], "OnStatUpgraded:Summon \"Power\"\n")
        << "quotes and line breaks stay inside the line";
    EXPECT_EQ(lines[1]["value"], 12.0);
    EXPECT_TRUE(lines[2]["value"].is_null()) << "a value JSON cannot hold does not break the file";

    ASSERT_EQ(ZTAnalytics::Recorded().size(), 3u);
    EXPECT_EQ(ZTAnalytics::Recorded()[1],
              (ZTAnalytics::DesignEvent{"OnStatUpgraded:Summon \"Power\"\n", 12}));
}

TEST_F(AnalyticsTest, AppendsAcrossRunsAndCanBeSilenced) {
    { std::ofstream(ZTAnalytics::FilePath()) << R"({"time":"earlier","id":"Old:","value":0})" << '\n'; }
    ZTAnalytics::NewDesignEvent("New:");
    ZTAnalytics::SetFileEnabled(false);
    ZTAnalytics::NewDesignEvent("Simulated:");
    ZTAnalytics::SetFileEnabled(true);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"], "Old:");
    EXPECT_EQ(lines[1]["id"], "New:");
    // The two kept events are New: and Simulated:. Old: was written to the file directly and never
    // passed through NewDesignEvent.
    EXPECT_EQ(ZTAnalytics::Recorded().size(), 2u) << "a silenced event is still kept";
}

TEST_F(AnalyticsTest, AnUnwritableFileIsLoggedOnceAndPlayGoesOn) {
    std::filesystem::remove(ZTAnalytics::FilePath());
    // Opening a folder for writing fails, so both events below meet the same error.
    std::filesystem::create_directories(ZTAnalytics::FilePath());  // a folder where the file should be
    engine::Log::ClearCaptured();
    ZTAnalytics::NewDesignEvent("A:");
    ZTAnalytics::NewDesignEvent("B:");
    // This removes the folder only because it is empty, and frees the path for the next test.
    std::filesystem::remove(ZTAnalytics::FilePath());
    int errors = 0;
    // Two failed writes must leave a single error that names the file; other log entries are not
    // counted.
    for (const auto& e : engine::Log::Captured())
        if (e.level == engine::LogLevel::error && e.message.find("analytics.jsonl") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ZTAnalytics::Recorded().size(), 2u);
}

TEST(Vibrator, EffectsReachTheBackendByName) {
    auto backend = std::make_shared<engine::LogVibratorBackend>();
    engine::Vibrator::SetBackend(backend);
    engine::Log::ClearCaptured();
    engine::Vibrator::Vibrate(engine::HapticEffect::heavyClick);
    engine::Vibrator::Vibrate(engine::HapticEffect::doubleClick);
    EXPECT_EQ(backend->played,
              (std::vector{engine::HapticEffect::heavyClick, engine::HapticEffect::doubleClick}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::info, "heavy click"));
    // The backend is static, so it is taken out again before later code can send effects to it.
    engine::Vibrator::SetBackend(nullptr);
}

}  // namespace
