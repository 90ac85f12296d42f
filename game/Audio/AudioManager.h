#pragma once
// Game sounds and the master volume. The level found on the mixer at creation is the
// full-volume level; lowering the volume interpolates in decibels down to silence.
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

class AudioManager : public engine::Component {
public:
    static AudioManager* Instance() { return instance_; }

    // Set when the scene is built; the game's main mixer by default.
    engine::AudioMixer* mixer = &engine::AudioMixer::Main();
    float maxVolumeAttenuation = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    // 0 is silence, 1 the level found at creation; values outside are clamped.
    void SetVolumeMaster(float volume);

private:
    static inline AudioManager* instance_ = nullptr;
};
