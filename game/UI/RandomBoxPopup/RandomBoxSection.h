#pragma once
// One random box in the popup: its colours, name, icon and a cell per purchase option.
#include "engine/core/Component.h"
#include "game/Data/RandomBox/RandomBoxSO.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class OpenRandomBoxCell;

class RandomBoxSection : public engine::Component {
public:
    engine::Image* sectionBackground1 = nullptr;
    engine::Image* sectionBackground2 = nullptr;
    engine::Image* sectionNameBackground = nullptr;
    engine::Text* sectionNameText = nullptr;
    engine::Image* sectionIcon = nullptr;
    OpenRandomBoxCell* openBoxCell = nullptr;  // template
    RandomBoxSO* randomBoxSO = nullptr;

    void Awake() override;

    void Setup(RandomBoxSO* randomBoxSO);
    void OpenBox(const RandomBoxSO::Config& boxConfig);
};
