#pragma once
// Fever mode: charged by summoning, then cheaper and faster summoning for a while.
// Skeleton for now: the flag its readers test; the fever work adds the counter and timer.
// Readers treat an absent manager as fever off.
#include "engine/core/Component.h"

class FeverModeManager : public engine::Component {
public:
    static FeverModeManager* Instance() { return instance_; }
    // True only while a manager exists and its mode runs.
    static bool Active() { return instance_ && instance_->feverModeActive; }

    bool feverModeActive = false;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline FeverModeManager* instance_ = nullptr;
};
