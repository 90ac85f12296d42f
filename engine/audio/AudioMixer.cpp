/*
 * Stores the mixer's named levels and converts the master one from decibels to linear gain. The
 * constructor fixes the set of names: SetFloat changes existing entries but adds none, so
 * masterVolume can rely on finding its own.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
    parameters_["MainVolume"] = 0.0f;
}

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

float AudioMixer::masterVolume() const {
    float db = parameters_.at("MainVolume");
    if (db <= silentDecibels) return 0.0f;
    // Twenty decibels are a factor of ten: -20 dB gives 0.1.
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
