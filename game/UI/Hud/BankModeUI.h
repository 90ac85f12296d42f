#pragma once
// The timer bar shown while bank mode runs.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class BankModeUI : public engine::Component {
public:
    engine::GameObject* challengeHud = nullptr;
    engine::Image* fillBarImage = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBankModeStarted();
    void OnBankModeEnded();

    engine::Subscriptions subscriptions_;
    engine::SubscriptionId counterId_ = 0;
};
