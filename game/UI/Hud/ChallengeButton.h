#pragma once
// The side button that prepares a challenge on the current object, turns into a give-up
// button while it runs and shows the cooldown afterwards. Hidden when the object has no
// challenge left and during bank mode.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/BigNumber/NumberText.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class EnemyDataSO;

class ChallengeButton : public engine::Component {
public:
    engine::Image* buttonIcon = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Text* cooldownTimerText = nullptr;
    engine::GameObject* challengeButton = nullptr;
    engine::GameObject* giveUpButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Setup(EnemyDataSO* enemyDataSO);
    void StartChallengeButton();
    void GiveUpButton();

private:
    void OnChallengeStarted();
    void OnChallengeEnded();
    void OnContinueAfterChallengeEnded();
    void OnCooldownTimerUpdated(float timer);

    engine::Subscriptions subscriptions_;
    engine::SubscriptionId endedId_ = 0;
    engine::SubscriptionId continueId_ = 0;
    engine::SubscriptionId cooldownId_ = 0;
    NumberText cooldownShown_;  // the cooldown's seconds, redrawn every frame
};
