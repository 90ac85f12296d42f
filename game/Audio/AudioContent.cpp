/*
 * Sets up the scene's sound under a host object: one child carries the one-shot source, another
 * the looping source, and the host gets the manager that uses both. Sources and clips are assigned
 * after the manager component is added, which works because AudioManager::Awake needs neither of
 * them.
 */
#include "game/Audio/AudioContent.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Audio/AudioManager.h"

namespace {
// Joins folder, name and extension, so "coins" in "Audio" loads Audio/coins.wav. A delay left out
// is 0, and the clip then starts without a wait.
AudioManager::AudioClipData Clip(const std::string& dir, const char* name, float volume, float delay = 0) {
    const std::string path = (std::filesystem::path(dir) / (std::string(name) + ".wav")).string();
    return {engine::AudioClip::LoadWav(path), volume, delay};
}
}  // namespace

std::string AudioContent::DefaultDir() {
    return (std::filesystem::path(BEAMCALLER_CONTENT_DIR) / "Audio").string();
}

AudioManager* AudioContent::Build(engine::GameObject* host, const std::string& audioDir) {
    engine::GameObject* shots = engine::GameObject::Create("AudioSource", &host->transform());
    engine::GameObject* loop = engine::GameObject::Create("AudioSourceLoop", &host->transform());
    auto* loopSource = loop->AddComponent<engine::AudioSource>();
    // The repeating sound has its own source, so stopping it leaves one-shots alone.
    loopSource->loop = true;

    auto* audio = host->AddComponent<AudioManager>();
    audio->audioSource = shots->AddComponent<engine::AudioSource>();
    audio->audioSourceLoop = loopSource;
    audio->summonStart = Clip(audioDir, "summonStart", 0.8f);
    audio->summoning = Clip(audioDir, "summoning", 0.35f);
    audio->summonEnd = Clip(audioDir, "summonEnd", 0.6f);
    audio->summonHand = Clip(audioDir, "summonHand", 0.4f);
    // Lands with the creature's unveiling rather than the moment the power is full.
    audio->summonCompleted = Clip(audioDir, "summonCompleted", 0.9f, 0.1f);
    // Hits draw at random from these lists, so a name added here joins the draw.
    for (const char* name : {"creatureHit_0", "creatureHit_1", "creatureHit_2"})
        audio->creatureGetHitSounds.push_back(Clip(audioDir, name, 0.7f));
    for (const char* name : {"bossHit_0", "bossHit_1"})
        audio->bossGetHitSounds.push_back(Clip(audioDir, name, 0.9f));
    audio->coins = Clip(audioDir, "coins", 0.5f);
    return audio;
}
