#pragma once
// The play HUD around the summoning scene: the current object's name and progress bar, the
// stamina bar with its numbers, and the fever bar that flashes with a vignette in fever mode.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/BigNumber/NumberText.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class Creature;

class Hud : public engine::Component {
public:
    static constexpr float feverFlashStep = 0.07f;

    engine::RectTransform* feverModeVignette = nullptr;
    engine::GameObject* enemyHpBarContainer = nullptr;  // carries a canvas group
    engine::Image* enemyHpBar = nullptr;
    engine::Image* enemyHpBarBack = nullptr;
    engine::Text* enemyNameText = nullptr;
    engine::Text* enemyHpText = nullptr;
    engine::GameObject* staminaBar = nullptr;
    engine::Image* staminaBarFill = nullptr;
    engine::Text* staminaBarFillText = nullptr;
    engine::Color staminaBarNormalColor{0.2f, 0.8f, 0.3f, 1};
    engine::Color staminaBarExhaustColor{0.85f, 0.25f, 0.2f, 1};
    engine::Image* feverBarFill = nullptr;
    engine::Color feverBarColor;  // captured at creation
    engine::RoutineHandle hudFeverModeAnimation_CO;

    void Awake() override;
    void OnDestroy() override;

    void SetupBar(Creature* creature);
    void UpdateBar(float normalizedSummoning);
    void UpdateStaminaBar(BigNumber fillValue, BigNumber maxValue, float staminaNomalized, bool isExhaust);

private:
    engine::Routine HudFeverModeAnimation();
    void SetHpBarAlpha(float alpha);
    void SetVignetteActive(bool active);

    engine::Subscriptions subscriptions_;
    // Shown every frame, but their texts change far less often than that.
    NumberText staminaFill_, staminaMax_, hpPercent_;
};
