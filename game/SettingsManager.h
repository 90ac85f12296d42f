#pragma once
// Applies the saved settings (volume, haptics, notifications) before the first frame.
#include "engine/core/Component.h"

class SettingsManager : public engine::Component {
public:
    void Start() override;
};
