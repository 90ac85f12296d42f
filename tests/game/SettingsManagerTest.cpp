/*
 * Checks that saved music-off and effects-off settings reach the audio mixer within the first
 * scene frame, and that applying them leaves the saved settings as they were.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "game/Audio/AudioManager.h"
#include "game/SettingsManager.h"
#include "tests/game/GameServicesFixture.h"

namespace {

class SettingsManagerTest : public ::testing::Test, protected GameServicesFixture {
protected:
    void SetUp() override { StartScene({}); }
    void TearDown() override { StopScene(); }
};

TEST_F(SettingsManagerTest, SavedSettingsApplyBeforeTheFirstFrameWithoutChangingThem) {
    using T = GameSettings::SettingsType;
    // Starts at 0 dB, so the -80 read at the end shows a change made during the test.
    engine::AudioMixer::Main().SetFloat("MainVolume", 0.0f);
    engine::GameObject::Create("audio")->AddComponent<AudioManager>();
    record().gameSettings.settingsState[T::music] = false;
    record().gameSettings.settingsState[T::sfx] = false;
    engine::GameObject::Create("settings")->AddComponent<SettingsManager>();
    // A copy by value, so later changes to the record cannot reach it.
    const GameSettings before = record().gameSettings;
    engine::Scene::Frame(0.016f);
    float db = 0;
    engine::AudioMixer::Main().GetFloat("MainVolume", db);
    EXPECT_EQ(db, -80.0f) << "sound off";
    EXPECT_EQ(record().gameSettings, before);
}

}  // namespace
