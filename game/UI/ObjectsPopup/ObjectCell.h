#pragma once
// One object card: picture, name and the rewards of one summon while unlocked; a black
// silhouette with a lock and "?" while locked. Selecting goes through the match flow.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class EnemyDataSO;

class ObjectCell : public engine::Component {
public:
    EnemyDataSO* objectData = nullptr;
    engine::Image* cellBackground = nullptr;
    engine::GameObject* iconContainer = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::GameObject* selectButton = nullptr;
    engine::GameObject* selectedButton = nullptr;
    engine::GameObject* rewardCellPrefab = nullptr;
    engine::Color lockedBackroundColor{0.25f, 0.25f, 0.3f, 1};
    engine::GameObject* lockedIcon = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(EnemyDataSO* enemyDataSO);
    // Always draws its own object; the argument is what the object-changed event passes.
    void SetupGraphics(EnemyDataSO* enemyDataSO);
    void ClearRewardsCells();
    void SelectButton();

private:
    engine::Subscriptions subscriptions_;
};
