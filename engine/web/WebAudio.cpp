/*
 * Forwards the engine's sound calls to the page's audio object through small JavaScript functions,
 * which do nothing while that object does not exist. A source gets a numbered voice at its first
 * Play and keeps it in voices_ until Release. The master volume takes its own path: a render hook
 * compares the mixer's value with the last one and passes on changes.
 */
#include "engine/web/WebAudio.h"

#include <emscripten.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

// The page keeps one AudioContext (window.beamcallerAudio, made on the first touch) and the
// decoded buffers by file name.
// clang-format off
EM_JS(void, bc_audio_play, (int voice, const char* path, float volume, int loop), {
    const a = window.beamcallerAudio;
    if (!a) return;
    a.play(voice, UTF8ToString(path), volume, !!loop);
});
// clang-format on
// clang-format off
EM_JS(void, bc_audio_stop, (int voice), {
    if (window.beamcallerAudio) window.beamcallerAudio.stop(voice);
});
// clang-format on
// clang-format off
EM_JS(void, bc_audio_volume, (int voice, float volume), {
    if (window.beamcallerAudio) window.beamcallerAudio.volume(voice, volume);
});
// clang-format on
// clang-format off
EM_JS(void, bc_audio_master, (float volume), {
    if (window.beamcallerAudio) window.beamcallerAudio.master(volume);
});
// clang-format on

namespace engine {

std::shared_ptr<WebAudio> WebAudio::Open() {
    std::shared_ptr<WebAudio> audio(new WebAudio());
    // The hook holds a plain pointer, so the destructor must remove it; a shared_ptr here would
    // keep the object alive as long as the hook.
    audio->hook_ = Scene::AddHook(FramePhase::render, [raw = audio.get()] { raw->ApplyMasterVolume(); });
    audio->ApplyMasterVolume();
    AudioBackend::Set(audio);
    return audio;
}

WebAudio::~WebAudio() {
    if (hook_) Scene::RemoveHook(hook_);
    for (auto& [source, voice] : voices_) bc_audio_stop(voice);
}

void WebAudio::ApplyMasterVolume() {
    const float master = Mathf::Clamp01(AudioMixer::Main().masterVolume());
    // lastMaster_ starts at -1, outside the clamped range, so the first call gets past this test.
    if (master == lastMaster_) return;
    lastMaster_ = master;
    bc_audio_master(master);
}

int WebAudio::VoiceOf(AudioSource& source) {
    if (auto it = voices_.find(&source); it != voices_.end()) return it->second;
    // Numbers start at 1 and are not reused after a Release; 0 is left to the one-shots.
    const int voice = nextVoice_++;
    voices_[&source] = voice;
    return voice;
}

void WebAudio::Play(AudioSource& source, const AudioClip& clip, float volume, bool loop) {
    const int voice = VoiceOf(source);
    // Stopping comes before the path check, so playing a clip without a path silences the source.
    bc_audio_stop(voice);
    if (clip.path.empty()) return;
    bc_audio_play(voice, clip.path.c_str(), Mathf::Clamp01(volume), loop ? 1 : 0);
}

void WebAudio::Stop(AudioSource& source) {
    // Looks the source up instead of calling VoiceOf, so one that has never played is not given a
    // voice.
    if (auto it = voices_.find(&source); it != voices_.end()) bc_audio_stop(it->second);
}

void WebAudio::SetVolume(AudioSource& source, float volume) {
    if (auto it = voices_.find(&source); it != voices_.end())
        bc_audio_volume(it->second, Mathf::Clamp01(volume));
}

// One-shots go out on voice 0 whatever the source, so stopping or releasing a source does not
// address them.
void WebAudio::PlayOneShot(AudioSource&, const AudioClip& clip, float volume) {
    if (!clip.path.empty()) bc_audio_play(0, clip.path.c_str(), Mathf::Clamp01(volume), 0);
}

void WebAudio::Release(AudioSource& source) {
    // Stop needs the map entry, so it runs before the erase. The key is an address, which a later
    // source could reuse.
    Stop(source);
    voices_.erase(&source);
}

}  // namespace engine
