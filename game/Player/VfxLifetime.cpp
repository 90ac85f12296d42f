/*
 * Scales, lifts and ages an effect every frame, then destroys its object once its age reaches the
 * lifetime.
 */
#include "game/Player/VfxLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void VfxLifetime::Start() {
    baseScale_ = transform().localScale;
}

void VfxLifetime::Update() {
    const float dt = engine::Time::deltaTime();
    age += dt;
    transform().localPosition.y += lifetime > 0 ? rise * dt / lifetime : 0;
    // Overshoot in the first fifth of its life, then settle.
    const float t = lifetime > 0 ? age / lifetime : 1;
    // The scale runs from 0.6 to 1.1 at t = 0.2, where both branches meet, then reaches 1.0 at t =
    // 0.4.
    const float pop = t < 0.2f ? 0.6f + 2.5f * t : 1.1f - 0.1f * engine::Mathf::Clamp01((t - 0.2f) * 5);
    transform().localScale = baseScale_ * pop;
    if (age >= lifetime) engine::GameObject::Destroy(gameObject());
}
