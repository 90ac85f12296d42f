#pragma once
// Publishes the configuration root for every other component, as GameDesign::Config().
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Component.h"

class GameDesignSO;

class GameDesign : public engine::Component {
public:
    // Right after the asset registry, before the save manager and every reader of Config.
    static constexpr int executionOrder = -998;

    // Set when the scene is built; the shipped content by default.
    std::string contentDir = BEAMCALLER_CONTENT_DIR;
    // The root; taken from the content folder at creation unless the scene set one.
    GameDesignSO* gameDesignSO = nullptr;

    static GameDesignSO* Config() { return config_; }
    // For tests and tools that build a root by hand.
    static void SetConfig(GameDesignSO* config) { config_ = config; }

    void Awake() override;

private:
    static inline GameDesignSO* config_ = nullptr;
    std::shared_ptr<engine::AssetDatabase> database_;
};
