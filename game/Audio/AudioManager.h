#pragma once
// Game sounds and the master volume. The level found on the mixer at creation is the
// full-volume level; lowering the volume interpolates in decibels down to silence.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/LiveInstance.h"

class AudioManager : public engine::Component, private LiveInstance<AudioManager> {
public:
    struct AudioClipData {
        std::shared_ptr<engine::AudioClip> audioClip;  // may be empty
        float volume = 1.0f;
        float delay = 0.0f;  // seconds before it sounds
    };

    static AudioManager* Instance() { return LiveInstance<AudioManager>::Live(); }

    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* audioSourceLoop = nullptr;
    AudioClipData summonStart;
    AudioClipData summoning;
    AudioClipData summonEnd;
    AudioClipData summonCompleted;
    AudioClipData summonHand;
    std::vector<AudioClipData> creatureGetHitSounds;
    std::vector<AudioClipData> bossGetHitSounds;
    AudioClipData coins;
    float maxVolumeAttenuation = 0.0f;

    // Set when the scene is built; the game's main mixer by default.
    engine::AudioMixer* mixer = &engine::AudioMixer::Main();

    void Awake() override;
    void OnDestroy() override;

    // 0 is silence, 1 the level found at creation; values outside are clamped.
    void SetVolumeMaster(float volume);

    void PlaySummonStartSound();
    void PlaySummoningSound();
    void StopSummoningSound();
    void PlaySummonEndSound();
    void PlayDpsTimerSound();
    void PlaySummonCompletedSound();
    void PlayCreatureGetHitSound();
    void PlayBossGetHitSound();
    void PlayCoinsSound();
    void PlayAudioClip(AudioClipData audioClipData);

private:
    engine::Subscriptions subscriptions_;

    engine::Routine PlayAudioClip_CO(AudioClipData data);
    void PlayRandom(const std::vector<AudioClipData>& sounds);
};
