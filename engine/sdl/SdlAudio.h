#pragma once
// Sound through SDL_mixer: each source's own voice on a channel of its own, one-shots on
// any free channel, clips decoded once and kept. The main mixer's "MainVolume" is applied
// as the master level every frame.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Scene.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioBackend {
public:
    ~SdlAudio() override;

    // Opens the sound device and installs itself as the audio backend. Null (with `error`
    // set) when there is no device; the game then stays silent.
    static std::shared_ptr<SdlAudio> Open(std::string& error);

    void Play(AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioSource& source) override;
    void SetVolume(AudioSource& source, float volume) override;
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volume) override;
    void Release(AudioSource& source) override;

    // Applies the master level now (also done every frame).
    void ApplyMasterVolume();

private:
    SdlAudio() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(AudioSource& source);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<const AudioSource*, int> voices_;
    int nextVoice_ = 0;
    int lastMaster_ = -1;
    HookId hook_ = 0;
    bool ownsAudioSubsystem_ = false;
};

}  // namespace engine
