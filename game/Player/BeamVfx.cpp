/*
 * Draws one summoning beam as a rippling line of pointCount points and keeps a particle effect at
 * each end. Awake readies the line's own material and builds both end effects under this object.
 * OnSummonStart and OnSummonEnd show and hide the whole object, while UpdateParticle, given the
 * end point, recomputes width, effects and points on each call. The fade lives in activeTimer,
 * which grows in UpdateParticle and returns to zero in OnSummonEnd.
 */
#include "game/Player/BeamVfx.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/Player/PlayerController.h"
#include "game/PlayerAnimation/PlayerAnimations.h"

namespace {
// Hands back two things: the particle system found in the built object, and through out the object
// itself, whose children Awake still needs. Both are null when the builder is empty or builds
// nothing.
engine::ParticleSystem* Clone(const Prefab::Builder& builder, engine::Transform* parent,
                              engine::GameObject** out) {
    *out = builder ? builder(parent) : nullptr;
    return *out ? (*out)->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}
}  // namespace

void BeamVfx::Awake() {
    beamLine = gameObject()->GetComponent<engine::LineRenderer>();
    if (beamLine) {
        // Each beam scrolls and tiles on its own copy.
        beamLine->material = beamMaterial ? std::make_shared<engine::Material>(*beamMaterial)
                                          : engine::Material::Create("Beam");
        beamLine->material->SetTexture("_Texture2D", beamTexture);
        beamLine->SetPositionCount(pointCount);
    }
    engine::GameObject* start = nullptr;
    engine::GameObject* end = nullptr;
    beamStartParticle = Clone(beamStartPrefab, &transform(), &start);
    beamEndParticle = Clone(beamEndPrefab, &transform(), &end);
    // The extra effect is the start effect's third child, so at least three children must exist
    // before index 2 is read.
    if (start && start->transform().childCount() > 2)
        beamStartOffshot =
            start->transform().GetChild(2)->gameObject()->GetComponent<engine::ParticleSystem>();
}

void BeamVfx::OnSummonStart() {
    gameObject()->SetActive(true);
}

void BeamVfx::OnSummonEnd() {
    gameObject()->SetActive(false);
    // Without this the next beam would appear at the width this one had reached.
    activeTimer = 0;
}

engine::Vector2 BeamVfx::StartPos() {
    PlayerController* player = PlayerController::Instance();
    return player && player->playerAnimations ? player->playerAnimations->HandPos() : engine::Vector2{};
}

void BeamVfx::UpdateParticle(engine::Vector2 endPos, bool isSuperSummon) {
    // The clamp makes the timer a width factor that stops growing after one second. Half a second
    // in, a plain beam is 0.5 * 0.7 = 0.35 wide and a super one 1.05.
    activeTimer = engine::Mathf::Clamp(activeTimer + engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector2 start = StartPos();
    const float length = engine::Vector2::Distance(start, endPos);

    if (beamLine) {
        beamLine->widthMultiplier = activeTimer * (isSuperSummon ? 3.0f : 1.0f) * lineWidth;
        beamLine->material->SetVector("_Tiling", {length, 1, 0, 0});
        beamLine->material->SetVector("_scrollSpeed", {-scrollSpeed, 0, 0, 0});
    }

    engine::Transform* startFx = beamStartParticle ? &beamStartParticle->transform() : nullptr;
    engine::Transform* endFx = beamEndParticle ? &beamEndParticle->transform() : nullptr;
    if (startFx) {
        startFx->localScale = {startScale, startScale, startScale};
        startFx->SetPosition({start.x, start.y, 0});
    }
    if (endFx) endFx->localScale = {hitScale, hitScale, hitScale};
    // Lifetime is distance over speed, then divided by the effect's scale, which is why the scale
    // is set first. A length of 6 at speed 5 and scale 0.3 gives 4 seconds. The checks keep both
    // divisors from being zero.
    if (beamStartOffshot && startFx && beamStartOffshot->startSpeed > 0 && startFx->localScale.x != 0)
        beamStartOffshot->startLifetime = length / beamStartOffshot->startSpeed / startFx->localScale.x;
    if (endFx) endFx->SetPosition({endPos.x, endPos.y, 0});

    const engine::Vector2 delta = endPos - start;
    // When start and end coincide the direction stays zero, which avoids a division by zero and
    // leaves the start effect's last rotation alone.
    const engine::Vector2 dir = delta.magnitude() > 0.00001f ? delta / delta.magnitude() : engine::Vector2{};
    if (startFx && delta.magnitude() > 0.00001f) {
        // Looking at the hit point: in the plane that is a turn about z.
        startFx->localEulerAngles.z = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
        if (beamStartOffshot) beamStartOffshot->direction = {dir.x, dir.y, 0};
    }

    if (!beamLine) return;
    const std::array<float, pointCount>& waves = Waves();
    // The direction turned a quarter turn, so the ripple moves points sideways and never along the
    // beam.
    const engine::Vector2 normal{-dir.y, dir.x};
    // The line keeps its own list: the points are written in place, frame after frame.
    std::vector<engine::Vector3>& points = beamLine->EditPositions(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        // Dividing by pointCount - 1 makes the last point reach t = 1: 49 / 49 with 50 points.
        const float t = static_cast<float>(i) / (pointCount - 1);
        const engine::Vector2 p = start + delta * t + normal * waves[i];
        points[i] = {p.x, p.y, 0};
    }
    beamLine->useWorldSpace = true;
}

// The ripple's offset at each point: the same for every beam and every frame.
const std::array<float, BeamVfx::pointCount>& BeamVfx::Waves() {
    // Built on the first call and then shared. Five half waves, at most 0.1 units high, come back
    // to about zero at t = 0 and t = 1, so the line still meets both ends.
    static const std::array<float, pointCount> waves = [] {
        std::array<float, pointCount> w{};
        // Counted at run time, as the beam did each frame, so no sine is folded by the compiler.
        volatile int count = pointCount;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / (pointCount - 1);
            w[i] = std::sin(t * std::numbers::pi_v<float> * 5) * 0.1f;
        }
        return w;
    }();
    return waves;
}
