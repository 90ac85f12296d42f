#pragma once
// Side button with the bank-mode charge; starts bank mode once the charge is full. Stays
// visible during bank mode, where its bar shows the time left.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BankModeButton : public engine::Component {
public:
    static constexpr float chargingTint = 0.8f;

    engine::Image* bankImageFill = nullptr;
    engine::Text* bankFillText = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ActivateBankMode();
    void RefreshCharge(float fillAmount);

private:
    engine::Subscriptions subscriptions_;
};
