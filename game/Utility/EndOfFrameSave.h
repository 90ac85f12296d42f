#pragma once
// The save manager's end-of-frame write. A separate component because one execution order
// cannot serve both ends: the manager must be created early (every manager reads the
// record at its own creation), while the write must follow every other LateUpdate so the
// changes of a whole frame go out in one write. The frame at most serializes (and not every
// frame: see SaveLoadManager::WriteIfDirty); the manager's writer thread does the disk part.
#include <limits>

#include "engine/core/Component.h"

class EndOfFrameSave : public engine::Component {
public:
    static constexpr int executionOrder = std::numeric_limits<int>::max();

    void LateUpdate() override;
};
