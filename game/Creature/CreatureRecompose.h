#pragma once
// Rebuilds the object's picture fragment by fragment as summoning progress grows.
// Skeleton for now: it keeps the progress it was given; the recomposition work adds the
// fragments, their flights and the heartbeat.
#include "engine/core/Component.h"

class CreatureRecompose : public engine::Component {
public:
    float lastNormalizedSummoning = 0;

    void Recompose(float normalizedSummoning, float recomposeTime);
};
