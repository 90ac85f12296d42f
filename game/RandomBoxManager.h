#pragma once
// Counts the random boxes' free-option timers down, one second at a time while the game runs.
#include "engine/core/Component.h"
#include "game/Utility/LiveInstance.h"

class RandomBoxManager : public engine::Component, private LiveInstance<RandomBoxManager> {
public:
    static RandomBoxManager* Instance() { return LiveInstance<RandomBoxManager>::Live(); }

    // Seconds gathered toward the next one-second tick.
    float timer = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
