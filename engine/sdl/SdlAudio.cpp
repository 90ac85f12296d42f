/*
 * Plays clips through SDL_mixer. A source's main sound goes to the channel ChannelOf assigns it,
 * while one-shots take a free channel from a separate group. Both get their decoded sound from
 * Chunk, which caches it until the backend is destroyed. Open sets up the device, channels and a
 * per-frame hook for the master level.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Channels [0, kVoices) belong to sources' own voices; the rest take one-shots.
constexpr int kVoices = 8;
// Channels 0 to 7 are voices, which leaves 8 to 31, or 24, for one-shots.
constexpr int kChannels = 32;
constexpr int kShotGroup = 1;

// SDL_mixer's scale ends at 128, so 0.5 becomes 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME));
}
}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
    std::shared_ptr<SdlAudio> audio(new SdlAudio());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no sound device: ") + SDL_GetError();
            return nullptr;
        }
        // Remembered so the destructor does not shut down audio that was already running.
        audio->ownsAudioSubsystem_ = true;
    }
    // A buffer of 1024 frames at 44100 Hz adds about 23 ms of delay.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the sound device: ") + Mix_GetError();
        if (audio->ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kVoices);
    Mix_GroupChannels(kVoices, kChannels - 1, kShotGroup);
    // Captures a raw pointer, so the hook does not keep the backend alive; the destructor has to
    // remove it.
    audio->hook_ = Scene::AddHook(FramePhase::render, [raw = audio.get()] { raw->ApplyMasterVolume(); });
    audio->ApplyMasterVolume();
    AudioBackend::Set(audio);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (hook_) Scene::RemoveHook(hook_);
    // Playback stops before the chunks are freed, since a playing channel still reads its chunk.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::ApplyMasterVolume() {
    const int master = MixVolume(AudioMixer::Main().masterVolume());
    // lastMaster_ starts at -1, outside the 0 to 128 range, so the first call gets through.
    if (master == lastMaster_) return;
    lastMaster_ = master;
    Mix_MasterVolume(master);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    const std::string key = clip.path.empty() ? clip.name : clip.path;
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = clip.path.empty() ? nullptr : Mix_LoadWAV(clip.path.c_str());
    if (!chunk)
        Log::Error(key + ": cannot play the sound: " + (clip.path.empty() ? "no file" : Mix_GetError()));
    chunks_[key] = chunk;  // a failure is remembered too, so it is reported once
    return chunk;
}

int SdlAudio::ChannelOf(AudioSource& source) {
    if (auto it = voices_.find(&source); it != voices_.end()) return it->second;
    // Channels are handed out in turn, 0 to 7 and then 0 again; a source keeps its number until
    // Release.
    const int channel = nextVoice_++ % kVoices;
    voices_[&source] = channel;
    return channel;
}

void SdlAudio::Play(AudioSource& source, const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    const int channel = ChannelOf(source);
    // Halted before the chunk is checked, so a clip that cannot be loaded still ends the previous
    // sound.
    Mix_HaltChannel(channel);
    if (!chunk) return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(AudioSource& source) {
    // Looks the source up without ChannelOf, so stopping one that never played does not assign it
    // a voice.
    if (auto it = voices_.find(&source); it != voices_.end()) Mix_HaltChannel(it->second);
}

void SdlAudio::SetVolume(AudioSource& source, float volume) {
    if (auto it = voices_.find(&source); it != voices_.end()) Mix_Volume(it->second, MixVolume(volume));
}

// The source is ignored, so Stop and SetVolume do not affect its one-shots.
void SdlAudio::PlayOneShot(AudioSource&, const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    // Any free one-shot channel; when all are busy the shot is dropped rather than cutting one off.
    const int channel = Mix_GroupAvailable(kShotGroup);
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::Release(AudioSource& source) {
    Stop(source);
    // Entries are keyed by address: one left behind would pass its channel to a new source created
    // at the same place.
    voices_.erase(&source);
}

}  // namespace engine
