#include "game/Audio/AudioManager.h"

#include <algorithm>

void AudioManager::Awake() {
    instance_ = this;
    if (mixer) mixer->GetFloat("MainVolume", maxVolumeAttenuation);
}

void AudioManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void AudioManager::SetVolumeMaster(float volume) {
    if (!mixer) return;
    float v = std::clamp(volume, 0.0f, 1.0f);
    mixer->SetFloat("MainVolume", v * (maxVolumeAttenuation - engine::AudioMixer::silentDecibels) +
                                      engine::AudioMixer::silentDecibels);
}
