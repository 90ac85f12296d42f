#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// Round particles in world space: emitted at this object's position within a cone around
// `direction`, moved by their velocity and gravity, coloured and sized over their life. The
// object's scale scales what it emits (size, speed, shape and gravity), so a scaled effect
// is a scaled copy of itself.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color startColor = Color::white();
        float scale = 1;         // of the system when it was emitted; scales its gravity
        std::uint64_t born = 0;  // the step that emitted it
    };

    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.15f;
    Color startColor = Color::white();
    Gradient colorOverLifetime;       // multiplies startColor; empty: white
    AnimationCurve sizeOverLifetime;  // multiplies the size; empty: 1
    float rateOverTime = 10;          // particles per second while playing
    // Emitted at once by the first step after Play, wherever the object stands by then.
    int burstCount = 0;
    Vector3 direction{0, 1, 0};
    float spreadAngle = 25;    // degrees either side of `direction`
    float shapeRadius = 0;     // emitted within this radius
    Vector3 gravity{0, 0, 0};  // units per second squared
    int maxParticles = 500;
    bool loop = true;
    float duration = 1.0f;  // emission time of one cycle when not looping
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    void Awake() override;
    void Update() override;

    void Play();
    void Stop(bool clear = false);  // no more emission; live particles finish unless cleared
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || particleCount() > 0; }
    int particleCount() const { return static_cast<int>(particles_.size() - head_); }
    // Positions and velocities are brought up to date here: only drawing reads them, so a
    // run that draws nothing never moves a particle (ages, and so counts, stay exact).
    const std::vector<Particle>& particles() const;

    // A particle's colour and size now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // One step of the simulation; Update calls it with the frame time.
    void Simulate(float dt);

private:
    struct MotionStep {
        float dt;
        Vector3 gravity;
    };
    void CatchUp() const;
    void DropHead() const;

    // The live particles are those from `head_` on, oldest first: the ones before it died
    // and are dropped in bulk, so the usual death (the oldest) moves nothing.
    mutable std::vector<Particle> particles_;
    mutable std::size_t head_ = 0;
    // The steps since `motionFirst_` whose motion the live particles have not taken yet.
    mutable std::vector<MotionStep> motion_;
    mutable std::uint64_t motionFirst_ = 0;
    std::uint64_t steps_ = 0;
    bool playing_ = false;
    bool burstDue_ = false;
    float emitDebt_ = 0;
    float playTime_ = 0;
    // The angle of `direction` whose bits are `aimedBy_`.
    std::uint32_t aimedBy_[3] = {};
    float aim_ = 0;
    bool aimKnown_ = false;
};

}  // namespace engine
