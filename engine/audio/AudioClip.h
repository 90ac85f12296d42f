#pragma once
// A sound: a name, the file its samples live in (empty for a clip made in code) and its
// length. Decoding is the backend's business; the game only needs to know what to play.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    std::string name;
    std::string path;
    float length = 0.0f;  // seconds
    int frequency = 0;    // samples per second, 0 when unknown
    int channels = 0;

    static std::shared_ptr<AudioClip> Create(std::string name, float length = 0.0f);
    // Reads the header of a PCM WAV file. Null (and an error naming the file) when it is
    // missing or not a WAV the game can play.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
};

}  // namespace engine
