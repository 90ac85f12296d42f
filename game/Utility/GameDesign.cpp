#include "game/Utility/GameDesign.h"

#include "engine/core/Log.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/GameDesignSO.h"

// Loads the content folder only when no root was set beforehand, then publishes the root through
// the static config_, null if none was found.
void GameDesign::Awake() {
    if (!gameDesignSO) {
        database_ = LoadDesignData(contentDir);
        gameDesignSO = database_->Root<GameDesignSO>();
        if (!gameDesignSO) engine::Log::Error("GameDesign: " + contentDir + " holds no GameDesignSO root");
    }
    config_ = gameDesignSO;
}
