#pragma once
// The scene's sound set-up: the audio manager with its two sources (one-shots and the
// summoning loop) and the clips, volumes and delays of every game sound.
#include <string>

namespace engine {
class GameObject;
}

class AudioManager;

class AudioContent {
public:
    // `audioDir` holds the WAVs that scripts/make-sounds.py writes. A missing file leaves
    // its sound empty (logged), so the game still runs silently.
    static AudioManager* Build(engine::GameObject* host, const std::string& audioDir);
    static std::string DefaultDir();
};
