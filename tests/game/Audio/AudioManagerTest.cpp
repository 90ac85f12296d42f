/*
 * Tests the sound manager and the haptic feedback by replacing the device behind each with one
 * that only keeps a list. Sounds go from AudioManager through its audio sources to the Recorder,
 * whose lines the tests compare; vibrations end in the log backend's `played` list. Both fixtures
 * install their backend after the scene is set up and remove it before the scene is taken down.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/services/Vibrator.h"
#include "game/Audio/AudioContent.h"
#include "game/Audio/AudioManager.h"
#include "game/Vibration/HapticFeedback.h"
#include "tests/game/SceneFixture.h"

namespace {
// What reached the sound card, in order: "shot <clip> <volume>", "play <clip> <volume> loop", "stop".
struct Recorder : engine::AudioBackend {
    std::vector<std::string> calls;
    void Play(engine::AudioSource&, const engine::AudioClip& clip, float volume, bool loop) override {
        calls.push_back("play " + clip.name + " " + Num(volume) + (loop ? " loop" : ""));
    }
    void Stop(engine::AudioSource&) override { calls.push_back("stop"); }
    void PlayOneShot(engine::AudioSource&, const engine::AudioClip& clip, float volume) override {
        calls.push_back("shot " + clip.name + " " + Num(volume));
    }
    // Two decimals hide float rounding, so that 0.8 squared can be compared as the text "0.64".
    static std::string Num(float v) {
        char b[16];
        std::snprintf(b, sizeof b, "%.2f", v);
        return b;
    }
};

class AudioManagerTest : public SceneFixture {
protected:
    static constexpr float dt = 0.05f;

    void SetUp() override {
        SceneFixture::SetUp();
        // The main mixer is shared by all tests and the manager takes its level as the base when
        // it is created, so the level is set before the manager is built.
        engine::AudioMixer::Main().SetFloat("MainVolume", 0);
        recorder = std::make_shared<Recorder>();
        engine::AudioBackend::Set(recorder);
        audio = AudioContent::Build(engine::GameObject::Create("Audio"), AudioContent::DefaultDir());
    }
    void TearDown() override {
        engine::AudioBackend::Set(nullptr);
        engine::AudioMixer::Main().SetFloat("MainVolume", 0);
        SceneFixture::TearDown();
    }

    static AudioManager::AudioClipData Data(const char* name, float volume, float delay) {
        return {engine::AudioClip::Create(name, 0.2f), volume, delay};
    }
    // Each frame is 0.05 s, so delays are counted in frames: five of them make 0.25 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }

    std::shared_ptr<Recorder> recorder;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, ShippedSoundsAreAllThere) {
    for (const auto* d : {&audio->summonStart, &audio->summoning, &audio->summonEnd, &audio->summonCompleted,
                          &audio->summonHand, &audio->coins}) {
        ASSERT_NE(d->audioClip, nullptr);
        EXPECT_GT(d->audioClip->length, 0.05f);
    }
    EXPECT_EQ(audio->creatureGetHitSounds.size(), 3u);
    EXPECT_EQ(audio->bossGetHitSounds.size(), 2u);
}

// 0.5 is heard as 0.25 and 0.8 as 0.64. Sounds with a zero or negative delay start within the
// call, before any frame runs, and data without a clip leaves no entry.
TEST_F(AudioManagerTest, OneShotWaitsItsDelayAndSoundsAtItsVolumeSquared) {
    audio->PlayAudioClip(Data("late", 0.5f, 0.3f));
    audio->PlayAudioClip(Data("now", 0.8f, 0.0f));
    audio->PlayAudioClip(Data("negative", 1.0f, -1.0f));
    audio->PlayAudioClip({nullptr, 1.0f, 0.0f});
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"shot now 0.64", "shot negative 1.00"}));
    Frames(5);  // 0.25 s
    EXPECT_EQ(recorder->calls.size(), 2u);
    // Seven frames make 0.35 s, clear of the 0.3 s delay, so the test does not depend on how
    // rounding falls at the exact moment.
    Frames(2);
    ASSERT_EQ(recorder->calls.size(), 3u);
    EXPECT_EQ(recorder->calls[2], "shot late 0.25");
    EXPECT_EQ(audio->audioSource->clip->name, "late");
}

// Unlike the one-shots, the loop plays at its plain volume, 0.40. The empty end sound must still
// stop the loop, and the extra frames show that nothing follows the stop.
TEST_F(AudioManagerTest, SummoningLoopStartsAndTheEndStopsItEvenWithoutAnEndClip) {
    audio->summoning = Data("hum", 0.4f, 0);
    audio->summonEnd = {};
    audio->PlaySummoningSound();
    EXPECT_TRUE(audio->audioSourceLoop->isPlaying());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"play hum 0.40 loop"}));
    audio->PlaySummonEndSound();
    EXPECT_FALSE(audio->audioSourceLoop->isPlaying());
    EXPECT_EQ(recorder->calls.back(), "stop");
    Frames(2);
    EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(AudioManagerTest, HitSoundsPickFromTheirList) {
    audio->bossGetHitSounds = {Data("boss_a", 1, 0), Data("boss_b", 1, 0)};
    std::set<std::string> heard;
    // With even picks, the chance that 40 draws miss one of the two clips is 2 to the power of
    // -39, so the test does not need a fixed random seed.
    for (int i = 0; i < 40; ++i) audio->PlayBossGetHitSound();
    for (const auto& c : recorder->calls) heard.insert(c);
    EXPECT_EQ(heard, (std::set<std::string>{"shot boss_a 1.00", "shot boss_b 1.00"}));
    audio->creatureGetHitSounds.clear();
    audio->PlayCreatureGetHitSound();  // a scene fault, reported instead of crashing
    EXPECT_EQ(recorder->calls.size(), 40u);
}

// The level is -80 + (start + 80) * volume, with the volume held between 0 and 1. From -10 at half
// volume that is -80 + 70 * 0.5 = -45; volumes of 2 and -1 give the start level and -80.
TEST_F(AudioManagerTest, MasterVolumeInterpolatesInDecibelsFromTheLevelFoundAtCreation) {
    struct Case {
        float start, volume, expected;
    };
    for (Case c :
         {Case{0, 0.5f, -40}, Case{0, 2, 0}, Case{0, -1, -80}, Case{-10, 1, -10}, Case{-10, 0.5f, -45}}) {
        engine::AudioMixer mixer;
        mixer.SetFloat("MainVolume", c.start);
        auto* manager = engine::GameObject::Create("m")->AddComponent<AudioManager>();
        manager->mixer = &mixer;
        manager->Awake();  // read the level of this mixer
        manager->SetVolumeMaster(c.volume);
        // No case expects 1, so a level that was never written cannot pass by accident.
        float db = 1;
        ASSERT_TRUE(mixer.GetFloat("MainVolume", db));
        EXPECT_FLOAT_EQ(db, c.expected) << c.start << " " << c.volume;
        // The manager lives on in the scene until teardown, so it must not keep a pointer to a
        // local mixer.
        manager->mixer = nullptr;  // this mixer ends with the iteration
    }
}

class HapticFeedbackTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The test shares ownership of the backend so that it can read the list after handing it
        // over.
        log = std::make_shared<engine::LogVibratorBackend>();
        engine::Vibrator::SetBackend(log);
    }
    void TearDown() override {
        engine::Vibrator::SetBackend(nullptr);
        SceneFixture::TearDown();
    }
    void Haptics(bool on) { record().gameSettings.settingsState[GameSettings::SettingsType::haptics] = on; }
    std::shared_ptr<engine::LogVibratorBackend> log;
};

// Seven calls give six effects: the cast value 7 plays nothing, and the three notifications share
// doubleClick.
TEST_F(HapticFeedbackTest, MomentsMapToThePredefinedEffects) {
    using E = engine::HapticEffect;
    Haptics(true);
    HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Light);
    HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Medium);
    HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Heavy);
    HapticFeedback::Impact(static_cast<HapticFeedback::ImpactFeedback>(7));
    for (auto n :
         {HapticFeedback::NotificationFeedback::Success, HapticFeedback::NotificationFeedback::Warning,
          HapticFeedback::NotificationFeedback::Error})
        HapticFeedback::Notification(n);
    EXPECT_EQ(log->played, (std::vector<E>{E::tick, E::click, E::heavyClick, E::doubleClick, E::doubleClick,
                                           E::doubleClick}));
}

TEST_F(HapticFeedbackTest, NothingVibratesWhileHapticsAreOff) {
    Haptics(false);
    HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Heavy);
    HapticFeedback::Notification(HapticFeedback::NotificationFeedback::Success);
    // With the map emptied there is no haptics entry at all, which must count as off.
    record().gameSettings.settingsState.clear();
    HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Light);
    EXPECT_TRUE(log->played.empty());
}
}  // namespace
