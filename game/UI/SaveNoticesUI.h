#pragma once
// Shows what the save manager has to tell the player (a save that failed and why, a damaged
// save) as a toast: the log alone reaches nobody who plays.
#include "engine/core/Component.h"

class SaveNoticesUI : public engine::Component {
public:
    void Update() override;
};
