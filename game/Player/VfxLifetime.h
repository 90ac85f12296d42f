#pragma once
// A short-lived effect (confetti, a compliment, a combo): it pops in, floats up a little
// and removes its object when its time is up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class VfxLifetime : public engine::Component {
public:
    float lifetime = 1.2f;
    float rise = 0.6f;  // world units over the whole life
    float age = 0;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 baseScale_;
};
