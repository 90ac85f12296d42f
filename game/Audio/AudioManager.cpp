/*
 * Plays the game's sounds through two sources and turns the sound settings into one mixer level.
 * One-shots pass through PlayAudioClip into a coroutine that waits out the clip's delay, while the
 * summoning loop drives its own source at once. Awake takes the mixer's current level as full
 * volume and OnDestroy writes it back, so the level must be unmuted when Awake runs.
 */
#include "game/Audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/Utility/GameSettings.h"

void AudioManager::Awake() {
    LiveInstance<AudioManager>::Publish(this);
    if (mixer) mixer->GetFloat("MainVolume", maxVolumeAttenuation);
    // Music and sound effects share the master volume; the live manager applies them.
    using Type = GameSettings::SettingsType;
    // Either setting drives the one shared level. The Instance check keeps a manager that is no
    // longer the live one from changing it.
    subscriptions_.Add(GameSettings::OnStateSet, [this](Type type, bool on, bool) {
        if (Instance() == this && (type == Type::music || type == Type::sfx))
            SetVolumeMaster(on ? 1.0f : 0.0f);
    });
}

void AudioManager::OnDestroy() {
    // The mixer outlives the scene: left muted, the next manager would take silence for its
    // full level and could never be heard again.
    subscriptions_.Clear();
    if (mixer) mixer->SetFloat("MainVolume", maxVolumeAttenuation);
    LiveInstance<AudioManager>::Withdraw(this);
}

void AudioManager::SetVolumeMaster(float volume) {
    if (!mixer) return;
    float v = std::clamp(volume, 0.0f, 1.0f);
    // Linear in decibels: if full level were 0 and silence -80, a volume of 0.5 would give 0.5 *
    // 80 - 80 = -40.
    mixer->SetFloat("MainVolume", v * (maxVolumeAttenuation - engine::AudioMixer::silentDecibels) +
                                      engine::AudioMixer::silentDecibels);
}

void AudioManager::PlaySummonStartSound() {
    PlayAudioClip(summonStart);
}

void AudioManager::PlaySummoningSound() {
    if (!audioSourceLoop) return;
    audioSourceLoop->clip = summoning.audioClip;
    audioSourceLoop->SetVolume(summoning.volume);
    audioSourceLoop->Play();
}

void AudioManager::StopSummoningSound() {
    if (audioSourceLoop) audioSourceLoop->Stop();
}

void AudioManager::PlaySummonEndSound() {
    // The loop repeats until stopped, so it is cut before the ending plays.
    StopSummoningSound();
    PlayAudioClip(summonEnd);
}

void AudioManager::PlayDpsTimerSound() {
    PlayAudioClip(summonHand);
}

void AudioManager::PlaySummonCompletedSound() {
    PlayAudioClip(summonCompleted);
}

void AudioManager::PlayCreatureGetHitSound() {
    PlayRandom(creatureGetHitSounds);
}

void AudioManager::PlayBossGetHitSound() {
    PlayRandom(bossGetHitSounds);
}

void AudioManager::PlayCoinsSound() {
    PlayAudioClip(coins);
}

void AudioManager::PlayRandom(const std::vector<AudioClipData>& sounds) {
    // An empty list is a scene fault; say so rather than index past the end.
    if (sounds.empty()) {
        engine::Log::Error("AudioManager: a hit-sound list is empty");
        return;
    }
    // Three sounds make this Range(0, 3), which is relied on to give 0, 1 or 2.
    PlayAudioClip(sounds[engine::Random::Range(0, static_cast<int>(sounds.size()))]);
}

// An empty clip starts no coroutine, so a sound whose file failed to load is skipped quietly.
void AudioManager::PlayAudioClip(AudioClipData audioClipData) {
    if (!audioClipData.audioClip) return;
    StartCoroutine(PlayAudioClip_CO(std::move(audioClipData)));
}

// Takes its data by value because the coroutine can outlast the call that started it; a reference
// could dangle during the wait.
engine::Routine AudioManager::PlayAudioClip_CO(AudioClipData data) {
    if (data.delay > 0) co_await engine::WaitForSeconds(data.delay);
    if (!audioSource) co_return;
    audioSource->clip = data.audioClip;
    audioSource->SetVolume(data.volume);
    audioSource->PlayOneShot(data.audioClip, audioSource->volume());
}
