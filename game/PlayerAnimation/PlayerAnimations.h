#pragma once
// The wizard's body animation and face. The body follows the summoning loop: idle, attacks
// that alternate hands at every damage tick, fatigue while exhausted. The face follows the
// game's state every frame; the costume is a texture swap on the same skeleton.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class SkeletonAnimation;
class SkeletonData;
class SkeletonRenderer;
class Skin;
}  // namespace engine

class PlayerAnimations : public engine::Component {
public:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::Transform* leftHandAim = nullptr;
    engine::Transform* rightHandAim = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;
    std::shared_ptr<engine::Material> originalMat;

    std::string idleAnimation = "Idle";
    std::string attackLeftAnimation = "Attack_Left";
    std::string attackRightAnimation = "Attack_Right";
    std::string exhaustAnimation = "Fatigue";

    std::string facial_exhaust = "Facial/Tired";
    std::string facial_normal = "Facial/Normal";
    std::string facial_stress1 = "Facial/Stress1";
    std::string facial_stress2 = "Facial/Stress2";
    std::string facial_stress3 = "Facial/Stress3";
    std::string facial_happy = "Facial/Laugh";
    std::string facial_sad = "Facial/Sad";

    std::int32_t lastAttackAnim = 0;  // 0 left hand, 1 right hand
    float idleSpeed = 1.3f;

    static constexpr const char* wizardSkinName = "Skin/Wizard";
    static constexpr const char* mainTexture = "_MainTex";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Vector2 HandPos() const;
    void RefreshSkin();
    void RefreshCostumeSkin();
    void SetSpineAnimation(const std::string& animationName, bool loop, float speed = 1.0f);
    void SetWizardSkin(engine::Skin& skin);
    void SetFaceSkin(engine::Skin& skin);
    // The facial skin the game's state asks for now.
    const std::string& FaceSkinName() const;

    void OnSummonStart();
    void OnSummonDpsTimer();
    void OnSummonEnd();
    void OnExhaustEnter();
    void OnExhaustExit();
    void LoopRightHandAnim(engine::SkeletonAnimation& animated);

private:
    engine::SkeletonRenderer* Renderer() const;
    void PlayAttack();

    engine::Subscriptions subscriptions_;
    engine::SubscriptionId loopRightHandId_ = 0;
    // What RefreshSkin dressed the skeleton in last.
    static constexpr const char* kSkinName = "skin";
    const engine::SkeletonData* shownData_ = nullptr;
    std::string shownFace_;
    std::vector<std::string> shownAdded_;
};
