#pragma once
// The mixer that every game sound goes through. Parameters are named floats exposed to
// the game; "MainVolume" is the master level in decibels (0 dB full, -80 dB silent).
#include <map>
#include <string>

namespace engine {

class AudioMixer {
public:
    static constexpr float silentDecibels = -80.0f;

    AudioMixer();

    // The mixer of the running game.
    static AudioMixer& Main();

    // False when the parameter is not exposed; `value` is then left as it was.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;

    // Linear gain of the master level, for the backend that mixes the samples.
    float masterVolume() const;

private:
    std::map<std::string, float> parameters_;
};

}  // namespace engine
