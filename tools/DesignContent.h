#pragma once
// The shipped (or given) design data made live for a tool run without a scene: loaded,
// checked, its savable assets registered and its root published as the configuration.
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

class GameDesignSO;

namespace tools {

class DesignContent {
public:
    // Null, with every fault printed to stderr, when the folder does not load or fails its checks.
    // `shownAs`, when given, names the folder in messages in place of its path (a scratch copy).
    // The files are read and parsed on up to `threads` threads (0: every core).
    static std::unique_ptr<DesignContent> Load(const std::string& contentDir, const std::string& shownAs = "",
                                               int threads = 1);
    ~DesignContent();

    const engine::AssetDatabase& database() const { return *database_; }
    GameDesignSO& config() const { return *config_; }

private:
    DesignContent() = default;
    std::unique_ptr<engine::AssetDatabase> database_;
    ScriptableSaveManager registry_;
    GameDesignSO* config_ = nullptr;
};

}  // namespace tools
