#pragma once
// Where sources send their sounds. Without a backend the game is silent (headless runs and
// tests); the window build installs one that mixes on the sound card.
#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The source's own voice: one at a time, replaced by the next Play.
    virtual void Play(AudioSource& source, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(AudioSource& source) = 0;
    // Volume of the source's own voice changed while it plays.
    virtual void SetVolume(AudioSource& source, float volume) {}
    // Fire and forget; overlaps whatever else the source plays.
    virtual void PlayOneShot(AudioSource& source, const AudioClip& clip, float volume) = 0;
    // The source is going away: nothing of it may sound any more.
    virtual void Release(AudioSource& source) { Stop(source); }

    static AudioBackend* Current() { return current_.get(); }
    // Null silences the game.
    static void Set(std::shared_ptr<AudioBackend> backend) { current_ = std::move(backend); }

private:
    static inline std::shared_ptr<AudioBackend> current_;
};

}  // namespace engine
