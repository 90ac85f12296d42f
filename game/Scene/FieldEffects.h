#pragma once
// Effect templates of the play field that the match flow names: the burst on a creature
// when the boss strikes it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FieldEffects {
public:
    static constexpr const char* hitParticle = "HitParticle";

    static engine::GameObject* BuildHitParticle(engine::Transform* parent);
};
