#pragma once
// Counts the random boxes' free-option timers down, one second at a time while the game runs.
#include "engine/core/Component.h"

class RandomBoxManager : public engine::Component {
public:
    static RandomBoxManager* Instance() { return instance_; }

    // Seconds gathered toward the next one-second tick.
    float timer = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline RandomBoxManager* instance_ = nullptr;
};
