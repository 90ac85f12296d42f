#pragma once
// One equippable card: a silhouette named "?" while locked; else picture, grade, copies,
// the stats it multiplies, and the equip and combine buttons.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class EquippableDataSO;

class EquippableCell : public engine::Component {
public:
    static constexpr int copiesToCombine = 5;

    EquippableDataSO* equippableData = nullptr;
    engine::Color frameLockedColor{0.3f, 0.3f, 0.34f, 1};
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* gradeText = nullptr;
    engine::Text* amountText = nullptr;
    engine::Text* combineButtonAmountText = nullptr;
    engine::Text* statsMultiplierText = nullptr;
    engine::Text* statsMultiplierValueText = nullptr;
    // Images of the two buttons; each sits on an object with a button.
    engine::Image* combineButton = nullptr;
    engine::Image* equipButton = nullptr;
    engine::GameObject* equippedButton = nullptr;
    engine::Color buttonDisabledColor{0.45f, 0.45f, 0.45f, 1};
    // Taken from the buttons by the first Setup, before any state has coloured them.
    engine::Color buttonCombineColor = engine::Color::white();
    engine::Color buttonEquipColor = engine::Color::white();

    void OnEnable() override;
    void OnDisable() override;

    // Binds the card to an item; a card bound again (its section shown again) keeps the
    // buttons' colours it took the first time.
    void Setup(EquippableDataSO* equippableData);
    void SetupGraphics();
    void EquipButton();
    void CombineButton();

private:
    engine::Subscriptions subscriptions_;
    bool buttonColorsTaken_ = false;
};
