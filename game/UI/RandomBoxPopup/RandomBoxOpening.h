#pragma once
// The overlay that opens a box: a card per prize whose question mark shakes and shrinks,
// then turns into the prize; the box's level bar; an OK button once the cards are revealed.
#include "engine/core/Component.h"
#include "game/Data/RandomBox/RandomBoxSO.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine

class RandomBoxOpening : public engine::Component {
public:
    static constexpr float fullCardSize = 512;

    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    engine::GameObject* prizeCellPrefab = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::Image* randomBoxLevelFill = nullptr;
    engine::Text* randomBoxCurrentLevel = nullptr;
    engine::Text* randomBoxNextLevel = nullptr;
    float animDuration = 1.5f;

    // One prize fills the grid, eleven share it in a bigger grid, any other count is small.
    static float CardSize(int prizes);

    void Awake() override;

    void OpenBox(RandomBoxSO* randomBoxSO, const RandomBoxSO::Config& config);
    void ShowOkButton();
    void OkButton();
};
