/*
 * Emits particles and ages them step by step, but puts off moving them. Each Simulate ages the
 * live particles, records its time step and gravity, removes the dead, and then emits if playing.
 * particles() replays the recorded steps, so positions are current only after that call. Both
 * halves rely on step numbers: a particle remembers the step it was born in, and motionFirst_ is
 * the number of the oldest recorded step.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Compat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Play() {
    if (!playing_) {
        playTime_ = 0;
        burstDue_ = true;  // counted when it is due: a system plays on awake before it is set up
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    burstDue_ = false;
    emitDebt_ = 0;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    head_ = 0;
    motion_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Vector3 origin = transform().position();
    const float scale = std::fabs(transform().lossyScale().x);
    // The direction seldom changes between emissions: its angle is worked out again only when
    // its bits did.
    const std::uint32_t bits[3] = {BitCast<std::uint32_t>(direction.x), BitCast<std::uint32_t>(direction.y),
                                   BitCast<std::uint32_t>(direction.z)};
    // aimKnown_ covers the first call, when the zeroed aimedBy_ would match a zero direction that
    // has no angle yet.
    if (!aimKnown_ || bits[0] != aimedBy_[0] || bits[1] != aimedBy_[1] || bits[2] != aimedBy_[2]) {
        const Vector3 dir = direction.sqrMagnitude() > 0 ? direction.normalized() : Vector3{0, 1, 0};
        aim_ = std::atan2(dir.y, dir.x);
        for (int i = 0; i < 3; ++i) aimedBy_[i] = bits[i];
        aimKnown_ = true;
    }
    const float baseAngle = aim_;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        float angle = baseAngle + Random::Range(-spreadAngle, spreadAngle) * Mathf::Deg2Rad;
        Particle p;
        // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area.
        float r = shapeRadius * scale * std::sqrt(Random::value());
        float a = Random::Range(0.0f, 2 * Mathf::PI);
        p.position = origin + Vector3{std::cos(a) * r, std::sin(a) * r, 0};
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * (startSpeed * scale);
        // The floor keeps age / lifetime finite in ColorOf and SizeOf.
        p.lifetime = std::max(1e-3f, startLifetime);
        p.size = startSize * scale;
        p.startColor = startColor;
        p.scale = scale;
        p.born = steps_;
        particles_.push_back(p);
    }
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
    DropHead();
    CatchUp();
    return particles_;
}

void ParticleSystem::DropHead() const {
    if (head_ == 0) return;
    particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
}

void ParticleSystem::CatchUp() const {
    if (motion_.empty()) return;
    for (std::size_t i = head_; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // A particle moves from the step after the one that emitted it.
        const std::uint64_t from = std::max(p.born + 1, motionFirst_);
        // With steps 10 to 12 recorded, a particle born in step 11 starts at k = 2 and takes only
        // step 12. Velocity changes before position in each step, so replaying them one by one
        // matches moving every frame.
        for (std::uint64_t k = from - motionFirst_; k < motion_.size(); ++k) {
            const MotionStep& m = motion_[k];
            p.velocity += m.gravity * (p.scale * m.dt);
            p.position += p.velocity * m.dt;
        }
    }
    motionFirst_ += motion_.size();
    motion_.clear();
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    ++steps_;
    if (head_ == particles_.size()) {
        // Nothing is alive to take these steps; the next recorded one sets motionFirst_ afresh.
        motion_.clear();
    } else {
        std::size_t dying = 0;
        for (Particle *p = particles_.data() + head_, *end = particles_.data() + particles_.size(); p != end;
             ++p) {
            p->age += dt;
            dying += p->age >= p->lifetime ? 1 : 0;
        }
        if (motion_.empty()) motionFirst_ = steps_;
        motion_.push_back({dt, gravity});
        if (dying > 0) {
            const auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
            // Deaths at the front only advance head_. Any left over, as when a later particle was
            // given a shorter lifetime, are erased below with the order kept, since the oldest
            // must stay first.
            for (; dying > 0 && dead(particles_[head_]); --dying) ++head_;
            if (dying > 0) {
                const auto live = particles_.begin() + static_cast<std::ptrdiff_t>(head_);
                particles_.erase(std::remove_if(live, particles_.end(), dead), particles_.end());
            }
            if (head_ == particles_.size()) {
                particles_.clear();
                head_ = 0;
            } else if (head_ >= 32 && head_ * 2 >= particles_.size()) {
                DropHead();
            }
            // Steps before the oldest survivor moved are no one's any more.
            const std::uint64_t needed = particles_.empty() ? steps_ + 1 : particles_[head_].born + 1;
            // Trimmed only once over half the record is stale, so the erase is not paid every
            // step. With steps 1 to 10 recorded and the oldest survivor born in step 7, needed is
            // 8: seven steps go and motionFirst_ becomes 8.
            if (needed > motionFirst_ + motion_.size() / 2) {
                const std::uint64_t drop = std::min<std::uint64_t>(needed - motionFirst_, motion_.size());
                motion_.erase(motion_.begin(), motion_.begin() + static_cast<std::ptrdiff_t>(drop));
                motionFirst_ += drop;
            }
        }
    }
    // Emission follows ageing, so new particles end their first step at age 0.
    if (!playing_) return;
    if (burstDue_) {
        burstDue_ = false;
        if (burstCount > 0) Emit(burstCount);
    }
    playTime_ += dt;
    emitDebt_ += rateOverTime * dt;
    // The fraction carries over: at 10 a second, a step of 0.25 s owes 2.5, emits 2 and leaves
    // 0.5, so the next emits 3. Particles refused at maxParticles are not owed later.
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= whole;
    Emit(whole);
    if (!loop && playTime_ >= duration) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * sizeOverLifetime.Evaluate(p.age / p.lifetime);
}

}  // namespace engine
