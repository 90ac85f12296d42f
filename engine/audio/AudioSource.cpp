/*
 * Tracks the state of a source's own voice and forwards each request to the current backend, if
 * there is one. The state is kept here, from the clock and the clip's length, so isPlaying and the
 * one-shot count work without a backend too.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    if (playing_)
        if (AudioBackend* backend = AudioBackend::Current()) backend->SetVolume(*this, volume_);
}

void AudioSource::Play() {
    if (!clip) {
        Stop();
        return;
    }
    playing_ = true;
    startedAt_ = Time::realtimeSinceStartup();
    // Copied so that assigning another clip later does not alter when this one counts as finished.
    playingLength_ = clip->length;
    if (AudioBackend* backend = AudioBackend::Current()) backend->Play(*this, *clip, volume_, loop);
}

void AudioSource::Stop() {
    // The flag stays set after a clip has run out, so the backend is still told to stop then.
    const bool was = playing_;
    playing_ = false;
    if (was)
        if (AudioBackend* backend = AudioBackend::Current()) backend->Stop(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    ++oneShots_;
    if (AudioBackend* backend = AudioBackend::Current())
        backend->PlayOneShot(*this, *oneShot, volume_ * Mathf::Clamp01(volumeScale));
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return loop || Time::realtimeSinceStartup() - startedAt_ < playingLength_;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Release is called even when the own voice is idle, since one-shots may still be sounding.
    playing_ = false;
    if (AudioBackend* backend = AudioBackend::Current()) backend->Release(*this);
}

}  // namespace engine
