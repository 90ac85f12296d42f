/*
 * Makes the template for a short one-shot particle burst: a particle system that fires once, and a
 * lifetime component for the object that carries it.
 */
#include "game/Scene/FieldEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/Player/VfxLifetime.h"

engine::GameObject* FieldEffects::BuildHitParticle(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(hitParticle, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->rateOverTime = 0;
    ps->burstCount = 14;
    ps->startSpeed = 4;
    ps->startSize = 0.3f;
    ps->startLifetime = 0.35f;
    ps->spreadAngle = 180;
    ps->startColor = {1, 0.95f, 0.75f, 1};
    ps->colorOverLifetime = engine::Gradient::Between({1, 0.8f, 0.4f, 1}, {1, 0.3f, 0.1f, 0});
    ps->sizeOverLifetime = engine::AnimationCurve::Linear(1, 0.3f);
    // In front of the creature and the boss.
    ps->sortingOrder = 70;
    auto* life = go->AddComponent<VfxLifetime>();
    // Longer than the particles' 0.35 seconds, so the burst can fade out fully before the object's
    // time ends.
    life->lifetime = 0.5f;
    life->rise = 0;
    return go;
}
