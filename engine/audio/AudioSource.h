#pragma once
// Plays clips from a scene object: one voice of its own (Play/Stop, optionally looping) and
// any number of overlapping one-shots. Its output goes through a mixer whose "MainVolume"
// the backend applies on top of the volumes given here.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    AudioMixer* outputMixer = &AudioMixer::Main();

    float volume() const { return volume_; }
    // Clamped to 0…1, like the engines the game grew up on.
    void SetVolume(float volume);

    void Play();
    void Stop();
    // Plays `clip` once at volume × volumeScale without touching the source's own voice.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // The own voice sounds: looping, or within the clip's length since Play (real time).
    bool isPlaying() const;
    // Every one-shot started so far; handy for whoever listens without a sound card.
    int oneShotCount() const { return oneShots_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1.0f;
    bool playing_ = false;
    float startedAt_ = 0.0f;
    float playingLength_ = 0.0f;
    int oneShots_ = 0;
};

}  // namespace engine
