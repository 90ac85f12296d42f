#pragma once
// Sound through the browser's Web Audio: each source's own voice, one-shots beside it, clips
// decoded once from the page's files. Browsers start sound only after a touch, so the first
// sounds before it are silent. The main mixer's "MainVolume" is the master gain.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Scene.h"

namespace engine {

class WebAudio : public AudioBackend {
public:
    ~WebAudio() override;
    // Installs itself as the audio backend.
    static std::shared_ptr<WebAudio> Open();

    void Play(AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioSource& source) override;
    void SetVolume(AudioSource& source, float volume) override;
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volume) override;
    void Release(AudioSource& source) override;
    void ApplyMasterVolume();

private:
    WebAudio() = default;
    int VoiceOf(AudioSource& source);

    std::map<const AudioSource*, int> voices_;
    int nextVoice_ = 1;
    float lastMaster_ = -1;
    HookId hook_ = 0;
};

}  // namespace engine
